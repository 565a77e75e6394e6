#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class TablaGrid;
class TCheckBoxEx;
class TKWEditEx;
class TMemoEx;

// The rules of the application form's fields, bound by control name to the controls of
// `formulario`: help when an empty field is entered, keys refused in number and date fields,
// the check of each field when it is left (a refused value is reported, removed and the field
// gets the focus back), values copied between fields, and the fields and declaration pages that
// follow the check boxes. A control the form lacks simply gets no rule.
//
// What other parts of the program provide arrives through `Servicios`; a service left unset does
// nothing visible.
class ReglasCampos : public QObject
{
    Q_OBJECT

public:
    struct Servicios
    {
        // Brings a control's page forward and focuses it; by default the control takes the focus.
        std::function<void(QWidget *control)> enfocar;
        // True while an application is being loaded: pages then show without help windows.
        std::function<bool()> cargando;
        // Asks the company-data service about a tax identifier without waiting for it; `respondio`
        // runs when it replied, unless the form closed or asked again meanwhile.
        std::function<void(const QString &nif, std::function<void()> respondio)> obtenerDatosEmpresa;
        // Fills the company fields from the last reply.
        std::function<void()> cargarDatosEmpresa;
        // Empties a declaration table and its totals; by default the table alone.
        std::function<void(TablaGrid &tabla)> vaciarDeclaracion;
        // The pick lists of months and activity codes: each gets the field's text and gives the
        // choice, or nothing when the user made none.
        using Eleccion = std::function<std::optional<QString>(const QString &actual)>;
        Eleccion elegirMes;
        Eleccion elegirCnae;
        Eleccion elegirIae;
        // The application's folder, holding the attached report, and its save.
        std::function<QString()> carpetaSolicitud;
        std::function<void()> guardarSolicitud;
    };

    ReglasCampos(QWidget *formulario, Servicios servicios);

    // The tax identifier as it was when its field was last entered.
    QString NifAnterior() const { return m_nifAnterior; }

    // Runs the exit rule of a field as leaving it would.
    void Salir(QWidget *campo);

    // The years the form asks for.
    static constexpr int kAnyoInicio = 2019;
    static constexpr int kAnyoCierreDesde = 2017;
    static constexpr int kAnyoCierreHasta = 2018;

private:
    template<typename T>
    T *control(const QString &nombre) const
    {
        return m_formulario->findChild<T *>(nombre);
    }
    QString texto(const QString &nombre) const;

    void enlazarEntradas();
    void enlazarSalidas();
    void enlazarCambios();
    void enlazarCasillas();
    void enlazarBotones();
    void alSalir(const QString &nombre, std::function<void(TKWEditEx *)> regla);

    // The standard refusal: the text in an information box, the field emptied and focused.
    void rechazar(QLineEdit *campo, const QString &mensaje);
    void mostrarAyuda(int alto, int ancho, const QString &fichero, QWidget *propietario);
    void ayudaAlEntrar(TKWEditEx *campo);
    void ayudaAlEntrar(TMemoEx *campo);
    void ayudaDelCampo(QWidget *campo, int contexto);

    void salirNif(TKWEditEx *campo);
    void salirCodigoPostal(TKWEditEx *campo, const QString &municipio, const QString &comarca);
    void salirDia(TKWEditEx *campo);
    void salirImporte(TKWEditEx *campo, bool conMaximo);
    void salirParticipacion(TKWEditEx *campo);
    void salirPorcentaje(TKWEditEx *campo);
    void salirFecha(TKWEditEx *campo);
    void comprobarMesYDia();
    void cambioMemoria(TMemoEx *memo);
    void cambioAccionista(TKWEditEx *accionista);

    void exclusividad(TCheckBoxEx *casilla);
    struct Declaracion;
    void casillaDeclaracion(TCheckBoxEx *casilla, const Declaracion &declaracion);
    void casillaSubcontratacion(TCheckBoxEx *casilla);
    void casillaMedidas();
    void suprimirAdjunto();
    void botonBusqueda(const QString &campo, const Servicios::Eleccion &elegir);

    QWidget *m_formulario;
    Servicios m_servicios;
    QString m_nifAnterior;
    QHash<QWidget *, std::function<void()>> m_salidas;
};
