// The help documents in the folder "Hilfe" of the data folder (beside the program, or
// share/tk3 of an installed prefix): a document that exists is handed to the desktop's
// viewer, an HTML document the desktop cannot show goes to the program's own help
// window, and so does the tutorial's HTML form when its PDF has no viewer; a missing
// one gives the caller's message box.
#pragma once

#include <QString>
#include <QUrl>

#include <concepts>
#include <functional>
#include <type_traits>

class IDialoge;

// How a program hands a document to the desktop's viewer: true when a viewer could be
// started. A callable that returns nothing (the tests', the tools') counts as started.
template<typename Ziel>
class TOeffner
{
public:
    TOeffner() = default;
    template<typename F>
        requires std::invocable<F &, const Ziel &>
    TOeffner(F f) // NOLINT: a lambda stands for the opener wherever one is asked for
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F &, const Ziel &>>)
            m_f = [f = std::move(f)](const Ziel &z) mutable {
                f(z);
                return true;
            };
        else
            m_f = std::move(f);
    }
    bool operator()(const Ziel &z) const { return m_f && m_f(z); }

private:
    std::function<bool(const Ziel &)> m_f;
};

using TDokumentOeffner = TOeffner<QString>; // a file path
using TAdressOeffner = TOeffner<QUrl>;      // a file with a section (#anchor)

// The box when the desktop has no viewer for a document that exists.
QString hilfeNichtGeoeffnet(const QString &pfad);

// The full path of a help document: the data folder of the program's folder
// (datenOrdner), "Hilfe", the file name.
QString hilfePfad(const QString &programmPfad, const QString &dateiName);

// Opens the document with oeffnen (the desktop's default viewer in the windows) if it
// exists; otherwise shows fehltMeldung as an error box. When no viewer can be started
// for it, a box says so (hilfeNichtGeoeffnet) instead of nothing happening.
void hilfeDokumentOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &dateiName,
                          const QString &fehltMeldung, const TDokumentOeffner &oeffnen);

// Whether the program's own help window can show a document: the HTML help can (with its
// links, pictures and sections); the PDF tutorial cannot and stays with the desktop.
bool imHilfefensterLesbar(const QUrl &adresse);

// Shows a help document that exists. The desktop's viewer takes it only when the desktop
// has a program set up for its type (programmEingerichtet: a web browser for HTML, a PDF
// viewer for PDF): without one it hands the file to whatever it finds, a text editor in a
// terminal for HTML at worst, or a helper that starts and fails for a PDF, and nothing is
// seen. When the desktop does not take it, an HTML document goes to the program's help
// window (hilfefenster). false when nobody showed it (a PDF without a viewer).
bool hilfeZeigen(const QUrl &adresse, bool programmEingerichtet, const TAdressOeffner &desktop,
                 const TAdressOeffner &hilfefenster);

// The tutorial of both programs in "Hilfe": the PDF, and the HTML page it is made from,
// with its pictures in the folder "bilder" beside it.
inline constexpr char tutoriumPdf[] = "Quarzo.pdf";
inline constexpr char tutoriumHtml[] = "Quarzo-Tutorium.html";

// Shows the tutorial: the PDF through desktop (false: no viewer took it), else the HTML
// page in the program's help window (hilfefenster). When neither file exists, fehltMeldung
// (which names the PDF); when only the PDF exists and no viewer takes it,
// hilfeNichtGeoeffnet. Something is always shown.
void tutoriumZeigen(IDialoge &dialoge, const QString &programmPfad, const QString &fehltMeldung,
                    const TDokumentOeffner &desktop, const TAdressOeffner &hilfefenster);
