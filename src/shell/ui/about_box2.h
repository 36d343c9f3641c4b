#pragma once
// The about box of the Help menu: the picture, the version with the build and the date
// of the program file, and the maker's web site and mail address as links.
#include "platform/ui/form_modale.h"

#include <string>

class QLabel;
class QPushButton;

class TAboutBox2 : public FormModale {
    Q_OBJECT
public:
    explicit TAboutBox2(QWidget* genitore = nullptr);
    // " %d.%d.%d  Build %d - %u/%u/%u" after text 10281, with the date of the file.
    static std::string rigaVersione(const std::string& fileProgramma);

    QLabel* Image1;
    QLabel* LabelVers;
    QLabel* Label7;
    QLabel* LabelURL;
    QLabel* Label8;
    QLabel* LabelEMail;
    QPushButton* Button1;

protected:
    void FormShow() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void colora(QLabel* rossa);  // the other link turns blue
};
