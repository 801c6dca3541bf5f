#pragma once
// The program's text size against the desktop's platform theme. A theme
// such as qt6ct sets the application's font once more after the program has
// started (from its event queue), and a theme may fill Qt's per-class fonts
// (labels, buttons, item views) with sizes of its own when it changes: the
// windows standing keep the size they were given, but every window made
// after that would come at the theme's size. The keeper holds the fonts the
// program chose and puts them back whenever the application's font or the
// theme changes. The theme's colours it takes as they come, only the texts
// that would not read on their grounds it makes readable (OlvashatoPaletta):
// some colour schemes paint switched-off texts white on white.
#include <QFont>
#include <QPalette>
#include <optional>
#include <QObject>

namespace kvx {

class TemaOrzo : public QObject {
    Q_OBJECT
public:
    explicit TemaOrzo(QObject* parent = nullptr);
    ~TemaOrzo() override;

    // Sets the application's font and the pop-up menus' font and keeps them
    // from now on.
    void Beallitas(const QFont& alap, const QFont& menu);
    const QFont& Alap() const { return alap_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void alkalmazas();
    void palettaJavitas();
    void kesobb();

    QFont alap_;
    QFont menu_;
    bool beallitva_ = false;
    bool varakozik_ = false;
    bool folyik_ = false;
    // The palette as it came before the keeper made its texts readable.
    std::optional<QPalette> eredetiPaletta_;
};

}  // namespace kvx
