#include "pelmarex_prova.h"

#include "foundation/testi.h"
#include "platform/profilo.h"

#include <QPrinter>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>

bool PelmarexProva::chiediStampante(QPrinter& stampante)
{
    if (pdf.empty())
        return false;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString(pdf));
    return true;
}

void ProvaEditor::SetUpTestSuite()
{
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/pelmarex.tsv");
}

void ProvaEditor::SetUp()
{
    const char* x = std::getenv("XDG_CONFIG_HOME");
    xdgPrecedente = x ? x : "";
    setenv("XDG_CONFIG_HOME", (cartella / "config").c_str(), 1);
}

void ProvaEditor::TearDown()
{
    if (xdgPrecedente.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", xdgPrecedente.c_str(), 1);
}

void ProvaEditor::impostaArgomento(const std::string& argomento)
{
    ASSERT_TRUE(scriviProfiloTesto("PARAMWINMAIN", "par", argomento, "Pelmarex2.ini"));
}

std::string ProvaEditor::scriviFile(const std::string& nome, const std::string& contenuto)
{
    std::ofstream(cartella / nome, std::ios::binary) << contenuto;
    return cartella / nome;
}

std::string htmlLibreOffice(const std::string& file, const std::string& cartellaUscita)
{
    if (!std::filesystem::exists("/usr/bin/soffice"))
        return {};
    QProcess lo;
    lo.start("/usr/bin/soffice", {QString::fromStdString("-env:UserInstallation=file://" + cartellaUscita + "/profilo_lo"),
                                  "--headless", "--convert-to", "html", "--outdir", QString::fromStdString(cartellaUscita),
                                  QString::fromStdString(file)});
    lo.waitForFinished(180000);
    std::filesystem::path html = std::filesystem::path(cartellaUscita) / std::filesystem::path(file).filename();
    std::vector<uint8_t> byte = leggiByteFile(html.replace_extension(".html").string());
    return {byte.begin(), byte.end()};
}
