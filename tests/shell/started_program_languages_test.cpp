// The main panel of the program as main starts it on a module, in German,
// English and French, the language chosen through File > Settings > Language:
// the channel tabs, the timer switch and the units of the live values read in
// the language; no text of the channel page is cut, lies on another text, on
// a lamp, a picture, a block or a line of the signal paths, or touches a
// block, the inputs the module leaves unused ("not used") among them; the
// name of every controller mode shows whole. A start in the language the
// settings keep shows the same words.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_files.h"
#include "catalogue/control_choice.h"
#include "mainwin/main_panel.h"
#include "program_fixture.h"
#include "resources/main_panels.h"
#include "ui/ui_screen.h"
#include "window_texts.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using window_texts::wo;

constexpr int kReglerModus = 201;

struct Wort {
    const char* kanal;
    const char* timer;
    const char* steuerwort;  // the units of the control and status words beside the HOLD block
    const char* statuswort;
};
constexpr Wort kWoerter[] = {{"Kanal", "Zeitgeber", "Control Word", "Status Word"},
                             {"Channel", "Timer", "Control word", "Status word"},
                             {"Canal", "Minuterie", "Control word", "Status word"}};

// A text of the page: where the letters of each of its lines lie, all of
// them together, and whether they fit its control.
struct Text {
    std::vector<QRect> zeilen;
    QRect wo;
    bool ganz;
    std::string was;
};

// The letters of each line of a label that shows any (a caption may begin
// with empty lines to stand lower), in the page's pixels.
std::vector<QRect> zeilen(const QLabel* l, const QWidget* seite) {
    const QFontMetrics fm(l->font());
    const QRect ganz = window_texts::buchstaben(l, seite);
    const int quer = static_cast<int>(l->alignment() & Qt::AlignHorizontal_Mask);
    const QRect innen(l->mapTo(seite, l->contentsRect().topLeft()), l->contentsRect().size());
    std::vector<QRect> z;
    const QStringList teile = l->text().split(QLatin1Char('\n'));
    for (int i = 0; i < teile.size(); ++i) {
        if (teile[i].trimmed().isEmpty()) continue;
        const QRect r = fm.boundingRect(innen, quer | Qt::AlignTop, teile[i]);
        z.emplace_back(r.left(), ganz.top() + i * fm.lineSpacing(), r.width(), fm.height());
    }
    return z;
}

std::vector<Text> texte(QWidget* seite) {
    std::vector<Text> t;
    for (QLabel* l : seite->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisibleTo(seite) || l->text().trimmed().isEmpty()) continue;
        const QRect innen = l->contentsRect();
        const QRect r = window_texts::buchstaben(l, seite);
        // Whole: within its control and within the page.
        const bool ganz = QRect(l->pos() + innen.topLeft(), innen.size()).contains(r) && seite->rect().contains(r);
        t.push_back({zeilen(l, seite), r, ganz, l->text().toStdString()});
    }
    return t;
}

// What a text must not lie on: lamps, pictures (the junctions of the lines
// among them), blocks, the lines of the signal paths and the edges of the
// frames. A block a text must not even touch.
struct Hindernis {
    QRect wo;
    enum Art { Flaeche, Linie, Rahmen, Block } art;
};
std::vector<Hindernis> hindernisse(QWidget* seite) {
    std::vector<Hindernis> h;
    for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(seite)) continue;
        auto* l = qobject_cast<QLabel*>(w);
        const bool bild = l && l->text().isEmpty() && !l->pixmap().isNull();
        const bool lampe = w->metaObject() == &QWidget::staticMetaObject;
        auto* knopf = qobject_cast<QAbstractButton*>(w);
        if (knopf && !knopf->text().isEmpty()) h.push_back({w->geometry(), Hindernis::Block});
        else if (bild || lampe) h.push_back({w->geometry(), Hindernis::Flaeche});
        else if (w->metaObject() == &QFrame::staticMetaObject)
            h.push_back({w->geometry(), std::min(w->width(), w->height()) <= 3 ? Hindernis::Linie : Hindernis::Rahmen});
    }
    return h;
}

// Findings on the page of the current channel. A line of text touching
// something with the outermost pixel row of its line (above the capitals,
// below the descenders: no ink there) does not lie on it: on a window scaled
// down, positions round by a pixel. Between a text and a block stay at least
// two pixels.
std::vector<std::string> befunde(int seite) {
    constexpr int kAbstand = 2;
    std::vector<std::string> f;
    QWidget* w = uiPanelContentWidget(seite);
    const auto t = texte(w);
    const auto h = hindernisse(w);
    auto tinte = [](const QRect& r) { return r.adjusted(0, 1, 0, -1); };
    auto auf = [&](const QRect& zeile, const Hindernis& x) {
        const QRect z = tinte(zeile);
        switch (x.art) {
            case Hindernis::Flaeche: return z.intersects(x.wo) && !x.wo.contains(zeile);
            case Hindernis::Linie: return z.intersects(x.wo);
            case Hindernis::Rahmen: return z.intersects(x.wo) && !x.wo.adjusted(2, 2, -2, -2).contains(z);
            case Hindernis::Block:
                return z.adjusted(-kAbstand, 0, kAbstand, 0).intersects(x.wo) && !x.wo.contains(zeile);
        }
        return false;
    };
    static const char* namen[] = {"a lamp or picture", "a line", "the edge of a frame", "a block"};
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].ganz) f.push_back("cut: \"" + t[i].was + "\" at " + wo(t[i].wo));
        for (std::size_t j = i + 1; j < t.size(); ++j)
            for (const QRect& a : t[i].zeilen)
                for (const QRect& b : t[j].zeilen)
                    if (tinte(a).intersects(tinte(b)))
                        f.push_back("\"" + t[i].was + "\" at " + wo(a) + " on \"" + t[j].was + "\" at " + wo(b));
        for (const Hindernis& x : h)
            for (const QRect& z : t[i].zeilen)
                if (auf(z, x))
                    f.push_back("\"" + t[i].was + "\" at " + wo(z) + " on " + namen[x.art] + " at " + wo(x.wo));
    }
    return f;
}

class StartedProgramLanguages : public ProgrammStart {
protected:
    void TearDown() override {
        ProgrammStart::TearDown();
        uiSetScreenSizeOverride(0, 0);
        iSetSprache(1);
    }
    void jedeSprache();
};

// The channel tabs, the timer switch and the units of the live values in the
// language `sprache`.
void woerterPruefen(int sprache, int kanaele) {
    const int haupt = iGetMainPanelHandle();
    auto* tabs = qobject_cast<QTabWidget*>(uiControlWidget(haupt, MAIN_TAB_KANAL));
    ASSERT_NE(tabs, nullptr);
    for (int k = 0; k < kanaele; ++k)
        EXPECT_EQ(tabs->tabText(k).remove(QLatin1Char('&')).toStdString(),
                  std::string(kWoerter[sprache].kanal) + " " + std::to_string(k + 1));
    EXPECT_EQ(uiGetCaption(haupt, MAIN_TIMER_ENABLE), kWoerter[sprache].timer);
    // On-line with a fieldbus the HOLD block shows the control and status
    // words, each with its name as its unit.
    if (cGetFeldbus() != 'A' && cGetKomFlag()) {
        const int seite = iGetKanalPage(0);
        EXPECT_EQ(uiGetCaption(seite, kp::ANZ(11)), kWoerter[sprache].steuerwort);
        EXPECT_EQ(uiGetCaption(seite, kp::ANZ(12)), kWoerter[sprache].statuswort);
    }
}

// Each language chosen from the menu in turn.
void StartedProgramLanguages::jedeSprache() {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const int kanaele = cGetAnzAktKanaele();
    ASSERT_GE(kanaele, 2);
    for (int sprache : {0, 2, 1}) {
        SCOPED_TRACE("language " + std::to_string(sprache));
        ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        uiProcessSystemEvents();
        ASSERT_NO_FATAL_FAILURE(woerterPruefen(sprache, kanaele));
        for (const std::string& f : befunde(iGetKanalPage(0))) ADD_FAILURE() << f;

        // The name of every controller mode the module takes, by its code.
        const int seite = iGetKanalPage(0);
        int alt = 0;
        cGetParamValue(kReglerModus, 0, nullptr, &alt, nullptr);
        for (int eintrag = 0; eintrag < 12; ++eintrag) {
            std::string name;
            int code = 0;
            vSelectParAuswahlText(name, code, kReglerModus, 0, 0, eintrag);
            if (name.empty()) continue;
            cSetParamValue(kReglerModus, 0, nullptr, code, 0.0);
            vRefreshMainPanel(1);
            uiProcessSystemEvents();
            auto* modus = qobject_cast<QLabel*>(uiControlWidget(seite, kp::AKT_KANAL));
            ASSERT_NE(modus, nullptr);
            // Read as one line: a long name breaks at a blank.
            const std::string gezeigt = modus->text().toStdString();
            EXPECT_EQ(modus->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), name) << "mode " << code;
            for (const Text& t : texte(uiPanelContentWidget(seite)))
                if (t.was == gezeigt && !t.ganz) ADD_FAILURE() << "cut: controller mode \"" << name << "\" needs " << wo(t.wo) << ", shown in " << wo(modus->geometry());
        }
        cSetParamValue(kReglerModus, 0, nullptr, alt, 0.0);
        vRefreshMainPanel(1);
    }
}

// On the small screens service engineers use, the window scaled to fit.
TEST_P(StartedProgramLanguages, TheMainPanelReadsWholeInEveryLanguage) {
    for (const auto& [hoehe, breite] : {std::pair{800, 1280}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(breite) + "x" + std::to_string(hoehe));
        uiSetScreenSizeOverride(hoehe, breite);
        jedeSprache();
        TearDown();
        SetUp();
    }
}

// A start in the language the settings file keeps from the run before, on
// a module and off-line.
TEST_P(StartedProgramLanguages, TheMainPanelStartsInTheSavedLanguage) {
    for (bool online : {true, false})
        for (int sprache : {0, 2}) {
            SCOPED_TRACE(std::string(online ? "on-line" : "off-line") + ", language " + std::to_string(sprache));
            if (online) modul();
            vSetProgrammPfad(uiGetProgramFolder().c_str());
            iSetSprache(sprache);
            ASSERT_GT(iSaveKonfigFile(), 0);
            ASSERT_NO_FATAL_FAILURE(starte());
            ASSERT_EQ(iGetSprache(), sprache);
            ASSERT_NO_FATAL_FAILURE(woerterPruefen(sprache, cGetAnzAktKanaele()));
            TearDown();
            SetUp();
        }
}

// Pictures of the first channel's page in German and French at 1024x768,
// with the longest controller mode's name, for docs/screenshots.
TEST_P(StartedProgramLanguages, ScreenshotsOfTheChannelPage) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    if (GetParam().cardType != 3 || GetParam().bus) GTEST_SKIP() << "the pictures show the enhanced controller";
    uiSetScreenSizeOverride(768, 1024);
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    constexpr int kGeschwindigkeitsregelung = 7;
    cSetParamValue(kReglerModus, 0, nullptr, kGeschwindigkeitsregelung, 0.0);
    for (const auto& [sprache, name] : {std::pair{0, "de"}, std::pair{2, "fr"}}) {
        ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        vRefreshMainPanel(1);
        uiProcessSystemEvents();
        const auto datei = std::filesystem::path(ordner) / (std::string("main_window_") + name + "_1024x768.png");
        EXPECT_EQ(uiSavePanelPicture(iGetMainPanelHandle(), datei.string()), UI_OK);
    }
}

// An enhanced controller with its inputs on the page, one with Profibus (the
// channel enabled over the bus, the HOLD block with the control and status
// words) and an amplifier with CANopen.
std::string modulKarteUndBus(const testing::TestParamInfo<roads_test::Modul>& i) {
    return roads_test::modulName(i) + "Card" + std::to_string(i.param.cardType) + (i.param.bus ? std::string(1, i.param.bus) : "");
}
INSTANTIATE_TEST_SUITE_P(Module, StartedProgramLanguages,
                         ::testing::Values(roads_test::Modul{Family::ZT4, 2, 3}, roads_test::Modul{Family::ZT4, 2, 3, 'B'},
                                           roads_test::Modul{Family::ZT4, 2, 1, 'C'}),
                         modulKarteUndBus);

}  // namespace
}  // namespace program_test
