// Builds the printable manual from the help pages: the contents page first, then every
// page in the order the contents list them (pages it does not list follow by name), each
// on a new sheet, laid out by Qt on A4 with page numbers.
//
//   genera_manuale <help folder> <manual.pdf>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

QString leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What lies between <body> and </body>, or the whole text.
QString corpo(const QString& html)
{
    static const QRegularExpression re("<body[^>]*>(.*)</body>", QRegularExpression::DotMatchesEverythingOption
                                                                     | QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1) : html;
}

// Links between pages point inside the manual: "101.html" becomes "#101".
QString collegamentiInterni(QString html)
{
    static const QRegularExpression re(R"(href="([^":/#]+)\.html")");
    return html.replace(re, R"(href="#\1")");
}

QStringList ordinePagine(const QDir& guida)
{
    QStringList ordine{"index"};
    static const QRegularExpression link(R"(href="([^":/#]+)\.html")");
    auto it = link.globalMatch(leggi(guida.filePath("index.html")));
    while (it.hasNext()) {
        QString nome = it.next().captured(1);
        if (!ordine.contains(nome) && guida.exists(nome + ".html"))
            ordine << nome;
    }
    for (const QFileInfo& f : guida.entryInfoList({"*.html"}, QDir::Files, QDir::Name))
        if (!ordine.contains(f.completeBaseName()))
            ordine << f.completeBaseName();
    return ordine;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: genera_manuale <cartella guida> <manuale.pdf>\n");
        return 2;
    }
    QDir guida(QString::fromLocal8Bit(argv[1]));
    QStringList pagine = ordinePagine(guida);
    if (!guida.exists("index.html")) {
        std::fprintf(stderr, "genera_manuale: %s has no index.html\n", argv[1]);
        return 1;
    }
    QString html = "<html><head><meta charset=\"utf-8\"><title>Manuale di Quzeto</title></head><body>"
                   "<h1 style=\"font-size: 28pt\">Quzeto</h1><p style=\"font-size: 16pt\">Manuale d'uso</p>";
    for (const QString& nome : pagine)
        html += QString("<div style=\"page-break-before: always\"><a name=\"%1\"></a>%2</div>")
                    .arg(nome, collegamentiInterni(corpo(leggi(guida.filePath(nome + ".html")))));
    html += "</body></html>";

    QTextDocument documento;
    documento.setDefaultFont(QFont("Liberation Sans", 10));
    documento.setHtml(html);

    // Written beside the target and renamed, so a failed run leaves no half manual.
    QSaveFile uscita(QString::fromLocal8Bit(argv[2]));
    if (!uscita.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "genera_manuale: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&uscita);
        pdf.setTitle("Manuale di Quzeto");
        pdf.setCreator("Quzeto");
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                      QPageLayout::Millimeter));
        documento.print(&pdf);
    }
    if (!uscita.commit()) {
        std::fprintf(stderr, "genera_manuale: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d pagine della guida\n", int(pagine.size()));
    return 0;
}
