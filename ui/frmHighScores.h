#pragma once
// The ten high scores, best on top, today's entries in bold.

#include <QDialog>

#include <array>

class QDate;
class QDateTime;
class CaptionFrame;
class QPushButton;
class CaptionLabel;
class RuleLine;

class frmHighScores : public QDialog
{
    Q_OBJECT
public:
    // Loads the list from the data file.
    explicit frmHighScores(QWidget *owner);
    // True when loading failed (the data file could not be opened, its
    // message has been shown); the caller then does not show the window.
    bool LoadFailed() const { return m_loadFailed; }

    // "Mmm. d, yyyy" with the English three-letter month whatever the
    // desktop's formats; in another language shown, as that language writes it.
    static QString FormatDate(const QDate &date);

    static constexpr int Lines = 10;

private:
    void Form_Load();
    void cmdOK_Click();

    bool m_loadFailed = false;
    CaptionFrame *fraTopTen = nullptr;
    CaptionLabel *lblNameLbl = nullptr;
    CaptionLabel *lblScoreLbl = nullptr;
    CaptionLabel *blbDateLbl = nullptr;
    std::array<RuleLine *, 2> m_rule{};
    std::array<CaptionLabel *, Lines> lblNumbers{};
    std::array<CaptionLabel *, Lines> lblPlayerName{};
    std::array<CaptionLabel *, Lines> lblScore{};
    std::array<CaptionLabel *, Lines> lblDate{};
    QPushButton *cmdOK = nullptr;
};
