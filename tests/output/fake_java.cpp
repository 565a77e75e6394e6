// Stands in for the Java runtime in the conversion tests: records each run (working folder and
// arguments) and acts as the tool the main class names, as the environment tells it:
//   FAKE_JAVA_LOG          file that receives one JSON line per run
//   FAKE_STATE, FAKE_CODE, FAKE_DESCRIPTION   the page converter's answer ("0" when unset)
//   FAKE_CONVERTER=die     the page converter ends without answering, exit code 1
//   FAKE_CONVERTER=die:<text>   the same after writing a blank line and <text> to its error output
//   FAKE_CONVERTER=crash   the page converter aborts
//   FAKE_CONVERTER=nopdf   it answers "0" without writing the page PDFs
//   FAKE_MERGER=die        the merger ends with exit code 3 without writing the joined file
//   FAKE_POSTPROCESSOR=die | error:<text>     the post-processor writes nothing, or the error file
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void log(const QStringList &args, const QJsonObject &extra)
{
    QJsonObject entry = extra;
    entry.insert(QStringLiteral("cwd"), QDir::currentPath());
    entry.insert(QStringLiteral("args"), QJsonArray::fromStringList(args));
    QFile file(env("FAKE_JAVA_LOG"));
    if (file.open(QIODevice::Append))
        file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

int converter(const QStringList &args, const QString &exchange)
{
    QDomDocument doc;
    doc.setContent(read(exchange));
    const QDomNodeList files = doc.elementsByTagName(QStringLiteral("inFile"));
    QJsonArray pages;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i).toElement().text();
        pages.append(QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("bytes"), QString::fromLatin1(read(path).toBase64())}});
    }
    log(args, QJsonObject{{QStringLiteral("pages"), pages}});
    const QString mode = env("FAKE_CONVERTER");
    if (mode == QLatin1String("crash"))
        std::abort();
    if (mode.startsWith(QLatin1String("die:")))
        std::fprintf(stderr, "\n%s\n\tat a later line\n", mode.mid(4).toLocal8Bit().constData());
    if (mode.startsWith(QLatin1String("die")))
        return 1;
    if (env("FAKE_CONVERTER") != QLatin1String("nopdf")) {
        for (int i = 0; i < files.size(); ++i) {
            QString pdf = files.at(i).toElement().text();
            pdf.replace(QRegularExpression(QStringLiteral("\\.xml$")), QStringLiteral(".pdf"));
            write(pdf, "page " + QByteArray::number(i) + "\n");
        }
    }
    QDomElement response = doc.createElement(QStringLiteral("response"));
    doc.documentElement().appendChild(response);
    auto add = [&](QDomElement parent, const char *name, const QString &text) {
        QDomElement e = doc.createElement(QString::fromLatin1(name));
        e.appendChild(doc.createTextNode(text));
        parent.appendChild(e);
        return e;
    };
    add(response, "state", env("FAKE_STATE").isNull() ? QStringLiteral("0") : env("FAKE_STATE"));
    QDomElement error = add(response, "error", QString());
    add(error, "code", env("FAKE_CODE"));
    add(error, "description", env("FAKE_DESCRIPTION"));
    write(exchange, doc.toByteArray());
    return 0;
}

int merger(const QStringList &all, const QString &folder, const QString &total)
{
    log(all, {});
    if (env("FAKE_MERGER") == QLatin1String("die"))
        return 3;
    const QString base = QFileInfo(total).fileName().chopped(QStringLiteral("tempTotal.pdf").size());
    QByteArray joined;
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(base) + QStringLiteral("temp\\d{2,}\\.pdf$"))
                .match(name).hasMatch())
            joined += read(dir.filePath(name));
    }
    write(total, joined);
    return 0;
}

int postprocessor(const QStringList &all, const QStringList &args)
{
    QJsonObject headers;
    for (const char *header : {"ini_t.xvd", "par_t.xvd", "imp_t.xvd"})
        headers.insert(QString::fromLatin1(header), QString::fromUtf8(read(QString::fromLatin1(header))));
    log(all, headers);
    const QString mode = env("FAKE_POSTPROCESSOR");
    const QString output = args.value(11);
    if (mode == QLatin1String("die"))
        return 1;
    if (mode.startsWith(QLatin1String("error:"))) {
        write(output + QStringLiteral(".txt"), mode.mid(6).toUtf8());
        return 1;
    }
    write(output, read(args.value(10)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int mainClass = args.indexOf(QStringLiteral("-cp")) + 2;
    const QStringList tool = args.mid(mainClass + 1);
    const QString name = args.value(mainClass);
    if (name == QLatin1String("Vitrex"))
        return converter(args, tool.value(0));
    if (name == QLatin1String("kestro/conversores/paginacionpdf/Tessel"))
        return merger(args, tool.value(0), tool.value(1));
    if (name == QLatin1String("kestro/conversores/paginacionpdf/Rembor"))
        return postprocessor(args, tool);
    log(args, {});
    return 1;
}
