// Printing a panel: the scripted print dialog, a PDF page with the window on
// it, Cancel and an unknown panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/test_env.h"
#include "ui/panel_printer.h"
#include "ui/text_printer.h"
#include "ui/ui.h"

namespace {

std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Page objects of a PDF file ("/Type /Page", not the "/Pages" tree).
int seiten(const std::string& pdf) {
    int n = 0;
    for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
        if (pdf.compare(i, 12, "/Type /Pages") != 0) ++n;
    return n;
}

class PanelPrint : public testing::Test {
protected:
    void SetUp() override {
        pnl_ = uiNewPanel(0, " Window to print", 10, 10, 300, 500);
        ASSERT_GT(pnl_, 0);
        uiNewControl(pnl_, UI_NUMERIC, "Value", 40, 20, 24, 100);
        uiNewControl(pnl_, UI_COMMAND_BUTTON, "__Close", 250, 380, 28, 100);
        uiDisplayPanel(pnl_);
    }
    void TearDown() override { uiDiscardPanel(pnl_); }
    int pnl_ = 0;
    orva_test::TempDir dir_;
};

TEST_F(PanelPrint, APrintedPanelIsOnePageOfTheChosenPrinter) {
    const std::string pdf = dir_.file("window.pdf");
    uiScriptPrintDialog({pdf});
    ASSERT_EQ(uiPrintPanel(pnl_, ""), UI_OK);
    const std::string inhalt = lies(pdf);
    ASSERT_GT(inhalt.size(), 200u);
    EXPECT_EQ(inhalt.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(seiten(inhalt), 1);
    // The window's title names the job (the PDF holds it in UTF-16).
    std::string titel;
    for (char c : std::string("Window to print")) titel += std::string(1, '\0') + c;
    EXPECT_NE(inhalt.find(titel), std::string::npos);
}

TEST_F(PanelPrint, CancelPrintsNothingAndAnUnknownPanelShowsNoDialog) {
    const std::string pdf = dir_.file("none.pdf");
    uiScriptPrintDialog({""});
    EXPECT_EQ(uiPrintPanel(pnl_, "t"), UI_PRINT_ABGEBROCHEN);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // An unknown panel takes no answer of the dialog.
    uiScriptPrintDialog({pdf});
    EXPECT_EQ(uiPrintPanel(pnl_ + 1000, "t"), UI_ERR_PANEL);
    EXPECT_EQ(uiPrintPanel(pnl_, "t"), UI_OK);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
