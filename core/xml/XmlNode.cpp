/*
 * Implements the DOM-backed views. Node reads and writes an element's text and its named children,
 * and ListBase and TextList manage repeated child elements with one item tag. rootElement binds a
 * document's root. QDom objects are handles onto one shared tree, so a change made through any
 * view shows in the document. A lookup creates a missing child, so a getter can grow the tree, and
 * list operations rebuild the item list on each call.
 */
#include "core/xml/XmlNode.h"

#include "core/AppError.h"
#include "core/xml/XmlDocument.h"

namespace Xml {

namespace {

QString textOf(const QDomElement &element)
{
    QString text;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            throw EAppError(QStringLiteral("L'element \"%1\" conté altres elements i no es pot llegir com a text.").arg(element.tagName()));
        if (node.isCharacterData())
            text += node.nodeValue();
    }
    return text;
}

void replaceText(QDomElement &element, const QString &text)
{
    // Every child is removed, elements included, before the single text node is added.
    // storableText drops characters that XML cannot carry, so a U+0001 in the text is not stored.
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(storableText(text)));
}

} // namespace

QDomElement rootElement(QDomDocument document, const QString &name)
{
    QDomElement root = document.documentElement();
    // The root is added to the document passed in, since the copied handle shares its tree.
    if (root.isNull()) {
        root = document.createElement(name);
        document.appendChild(root);
    } else if (root.tagName() != name) {
        throw EAppError(QStringLiteral("L'element arrel del document és \"%1\" i s'esperava \"%2\".").arg(root.tagName(), name));
    }
    return root;
}

Node::Node(const QDomElement &element)
    : m_document(element.ownerDocument())
    , m_element(element)
{
}

QString Node::text() const
{
    return textOf(m_element);
}

void Node::setText(const QString &text) const
{
    // The local copy shares the DOM node, which is how a const method changes the tree.
    QDomElement element = m_element;
    replaceText(element, text);
}

QString Node::xml() const
{
    return serialize(m_element);
}

QDomElement Node::child(const QString &name) const
{
    QDomElement found = m_element.firstChildElement(name);
    if (found.isNull()) {
        QDomDocument document = m_document;
        found = document.createElement(name);
        QDomElement parent = m_element;
        parent.appendChild(found);
    }
    return found;
}

QString Node::childText(const QString &name) const
{
    return textOf(child(name));
}

void Node::setChildText(const QString &name, const QString &text) const
{
    QDomElement element = child(name);
    replaceText(element, text);
}

ListBase::ListBase(const QDomElement &element, QString itemTag)
    : Node(element)
    , m_itemTag(std::move(itemTag))
{
}

QList<QDomElement> ListBase::items() const
{
    QList<QDomElement> items;
    // Only direct children with the item tag count; other child elements of the list are skipped.
    for (QDomElement item = element().firstChildElement(m_itemTag); !item.isNull(); item = item.nextSiblingElement(m_itemTag))
        items.append(item);
    return items;
}

int ListBase::Count() const
{
    return int(items().size());
}

QDomElement ListBase::Nodes(int index) const
{
    const QList<QDomElement> all = items();
    if (index < 0 || index >= all.size())
        throw EAppError(QStringLiteral("No hi ha cap element \"%1\" a la posició %2 de \"%3\".").arg(m_itemTag).arg(index).arg(element().tagName()));
    return all.at(index);
}

void ListBase::Clear() const
{
    // Removes every child, not only items: other elements and text go too.
    QDomElement list = element();
    while (!list.firstChild().isNull())
        list.removeChild(list.firstChild());
}

void ListBase::Delete(int index) const
{
    QDomElement list = element();
    // Nodes raises EAppError for a bad index before anything is removed.
    list.removeChild(Nodes(index));
}

int ListBase::Remove(const QDomNode &item) const
{
    // indexOf compares DOM handles, so only that same node matches. The index counts items only,
    // and a node that is not an element gives -1.
    const int index = int(items().indexOf(item.toElement()));
    if (index >= 0) {
        QDomElement list = element();
        list.removeChild(item);
    }
    return index;
}

QDomElement ListBase::appendItem() const
{
    QDomElement list = element();
    return list.appendChild(document().createElement(m_itemTag)).toElement();
}

QDomElement ListBase::insertItem(int index) const
{
    const int count = Count();
    if (index < 0 || index > count)
        throw EAppError(QStringLiteral("No es pot inserir un element \"%1\" a la posició %2 de \"%3\".").arg(m_itemTag).arg(index).arg(element().tagName()));
    // Inserting at Count() appends. Otherwise the new item goes before the current one at that
    // index and takes its place; with items 0..2, index 1 puts it before the old item 1.
    if (index == count)
        return appendItem();
    QDomElement list = element();
    return list.insertBefore(document().createElement(m_itemTag), Nodes(index)).toElement();
}

QDomElement TextList::Add(const QString &text) const
{
    // The item is appended empty, then given its text through storableText.
    QDomElement item = appendItem();
    replaceText(item, text);
    return item;
}

QDomElement TextList::Insert(int index, const QString &text) const
{
    QDomElement item = insertItem(index);
    replaceText(item, text);
    return item;
}

QStringList TextList::texts() const
{
    QStringList result;
    for (const QDomElement &item : items())
        result.append(textOf(item));
    return result;
}

QString TextList::itemText(int index) const
{
    return textOf(Nodes(index));
}

} // namespace Xml
