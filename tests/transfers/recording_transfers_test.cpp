// The signal-recording parameters per recording channel, and the two
// corrections sent when the channel layout changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/scaling.h"
#include "catalogue/tags.h"
#include "catalogue/recording_signals.h"
#include "comm/recording_transfers.h"
#include "comm/transfers_internal.h"
#include "core/format.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "transfers/transfer_fixture.h"

// Qt last: its keyword macros must not reach the program's own headers.
#include <QTest>
#include <QTimer>
#include "catalogue/state_params.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;

// The input/output assignments of a channel that exist on this card type.
std::vector<int> ioParameter() {
    std::vector<int> v;
    const std::string ok = vGetOKByte();
    for (int p : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, p);
        if (cGetIOParam(p) == 1 && iGetParamArray(p) == kArrayChannel && tags.find(ok) != std::string::npos)
            v.push_back(p);
    }
    return v;
}

class RecordingOnline : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        const int gen = GetParam();
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(gen == 2 ? Family::ZT4 : Family::RLQ, gen, 1), gen, 2));
    }
};

TEST_P(RecordingOnline, UnusedChannelGetsItsInputsAndOutputsMarkedInTheModule) {
    const auto io = ioParameter();
    ASSERT_FALSE(io.empty());
    ASSERT_EQ(cSendNotUsedIO(1), 0);
    int geprueft = 0;
    for (int p : io) {
        EXPECT_EQ(iGetIntParamValue(p, 1, 0), 255) << p;
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, p);
        if (nr < 0) continue;
        ++geprueft;
        if (GetParam() == 2) {
            const auto w = sim_->v2(gruppe, nr, 1);
            ASSERT_TRUE(w.has_value()) << p;
            EXPECT_EQ(w->number, 255u) << p;
        } else {
            const auto w = sim_->v1(gruppe, nr, 1);
            ASSERT_TRUE(w.has_value()) << p;
            EXPECT_EQ(*w, "255") << p;
        }
    }
    EXPECT_GT(geprueft, 0);
}

TEST_P(RecordingOnline, LastChannelsOperatingModeIsResetInTheModule) {
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, 801);
    ASSERT_GE(nr, 0);
    const auto modul801 = [&](int kanal) -> std::string {
        if (GetParam() == 2) {
            const auto w = sim_->v2(gruppe, nr, kanal);
            return w ? std::to_string(w->number) : "none";
        }
        return sim_->v1(gruppe, nr, kanal).value_or("none");
    };
    for (int k = 0; k < 2; ++k) cSetParamValue(801, k, nullptr, 1, 0.0);
    int eins = 1;
    for (int k = 0; k < 2; ++k) {
        cSetKanalNr(k);
        int kanal = k;
        ASSERT_EQ(cSendAutoSingleValue(101, 0, &kanal), 0);
        ASSERT_EQ(cSendAutoSingleValue(801, k, &eins), 0);
    }
    ASSERT_EQ(modul801(1), "1");
    cSetKanalNr(0);
    int null = 0;
    ASSERT_EQ(cSendAutoSingleValue(101, 0, &null), 0);
    EXPECT_EQ(cSendBALastChannel(1, 1), 0);
    EXPECT_EQ(iGetIntParamValue(801, 1, 0), 0);
    EXPECT_EQ(modul801(1), "0");
    EXPECT_EQ(modul801(0), "1");  // the other channel keeps its mode
    EXPECT_EQ(iGetKanalNr(), 0);
    if (GetParam() == 1) {
        EXPECT_EQ(sim_->v1(192, 32, 0), "0");  // the module's channel selection is back
    }
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(RecordingOnline, SignalWithoutModuleCodeIsRefusedAndNothingIsSentForIt) {
    ASSERT_EQ(iTransformAufzTyp(243, 1), -2);
    cSetParamValue(200103, 0, nullptr, 243, 0.0);
    ASSERT_EQ(iGetIntParamValue(200103, 0, 0), 243);
    vTakeMeldungHistory();
    EXPECT_EQ(cSendAutoSingleValue(200103, 0, nullptr), 1);
    bool gemeldet = false;
    for (const auto& m : vTakeMeldungHistory()) gemeldet |= m.text.find("243") != std::string::npos;
    EXPECT_TRUE(gemeldet);
    const std::vector<std::uint8_t> rx = sim_->received();
    EXPECT_EQ(std::string(rx.begin(), rx.end()).find("-2"), std::string::npos);
    EXPECT_TRUE(rx.empty());
    EXPECT_EQ(cGetKomFlag(), 1);  // a refusal, not a communication failure
    EXPECT_EQ(iGetIntParamValue(200103, 0, 0), 243);  // the stored row stays
}

// The recording parameters of a module with signal recording, set for
// several recording channels, travel to the module and back.
class RecordingRoundTrip : public RecordingOnline {
protected:
    void SetUp() override {
        RecordingOnline::SetUp();
        vSetSigAufzFlag(1);
        vInitGruppen(vGetOKByte());
        cSetParamValue(11545, 0, nullptr, kKanaele, 0.0);
        ASSERT_EQ(iGetAnzSigAufzKanaele(), kKanaele);
    }
    void TearDown() override {
        vSetSigAufzFlag(0);
        RecordingOnline::TearDown();
    }

    // A value on the factor grid inside the limits (and within what a
    // recording setting holds in practice), different per step. The grid is
    // the module's: a value converts with the module's resolutions, which
    // the program reads when it first converts such a value.
    static double gitterWert(int param, int index, int schritt) {
        cGetSkalParamValue(param, index, nullptr, nullptr, nullptr);
        double f = 1.0, lo = 0.0, hi = 0.0;
        cGetParamFaktor(&f, param);
        cGetParamMinVal(&lo, param, index);
        cGetParamMaxVal(&hi, param, index);
        if (f <= 0.0) f = 1.0;
        lo = std::max(lo, -1000.0);
        hi = std::min(hi, 1000.0);
        return dParamRunden(lo + (hi - lo) * (schritt + 1) / 11.0, f, 1, lo, hi);
    }

    // The module's value of a recording parameter for one recording channel,
    // as the number it holds.
    double modulWert(int param, int kanal) const {
        const int inst = param >= 200103 && param <= 200105 ? kanal : 0;
        if (GetParam() == 2) {
            const auto w = sim_->v2(100, param - 200101, inst);
            return w ? static_cast<double>(static_cast<std::int32_t>(w->number)) : -9999.0;
        }
        const auto w = sim_->v1(128, 32 + param - 200101, inst);
        return w ? std::strtod(w->c_str(), nullptr) : -9999.0;
    }

    static constexpr int kKanaele = 3;
};

TEST_P(RecordingRoundTrip, ValuesPerRecordingChannelReachTheModuleAndComeBack) {
    // Rows with distinct module codes for the recorded signal of each channel.
    std::vector<int> zeilen;
    for (int row = 1; row < 243 && static_cast<int>(zeilen.size()) < kKanaele; ++row) {
        const int code = iTransformAufzTyp(row, 1);
        bool neu = code > 0;
        for (int z : zeilen) neu &= iTransformAufzTyp(z, 1) != code;
        if (neu && iTransformAufzTyp(code, 0) == row) zeilen.push_back(row);
    }
    ASSERT_EQ(static_cast<int>(zeilen.size()), kKanaele);
    for (int k = 0; k < kKanaele; ++k) {
        cSetParamValue(200103, k, nullptr, zeilen[static_cast<std::size_t>(k)], 0.0);
        cSetParamValue(200104, k, nullptr, 0, gitterWert(200104, k, k));
        cSetParamValue(200105, k, nullptr, 0, gitterWert(200105, k, 2 * k + 1));
    }
    cSetParamValue(200106, 0, nullptr, 0, gitterWert(200106, 0, 4));
    cSetParamValue(200107, 0, nullptr, 1, 0.0);
    cSetParamValue(200108, 0, nullptr, 0, gitterWert(200108, 0, 6));
    cSetParamValue(200109, 0, nullptr, 1, 0.0);
    cSetParamValue(200102, 0, nullptr, kKanaele - 1, 0.0);  // where the transfer leaves it
    const auto vorher = xfer_test::programmSpeicher();

    ASSERT_EQ(iAufzParUebertragen(0), 0);
    EXPECT_EQ(cGetEnableSigAufzKom(), 0);
    EXPECT_EQ(cGetKomFlag(), 1);
    // The module files each channel's values under that channel and holds
    // the recorded signal as its module code.
    for (int k = 0; k < kKanaele; ++k) {
        EXPECT_EQ(modulWert(200103, k), iTransformAufzTyp(zeilen[static_cast<std::size_t>(k)], 1)) << "channel " << k;
        for (int j = 0; j < k; ++j) {
            EXPECT_NE(modulWert(200104, k), modulWert(200104, j)) << k << " " << j;
            EXPECT_NE(modulWert(200105, k), modulWert(200105, j)) << k << " " << j;
        }
    }
    EXPECT_EQ(modulWert(200102, 0), kKanaele - 1);  // the last selection
    for (int p : {200106, 200107, 200108, 200109}) EXPECT_NE(modulWert(p, 0), 0.0) << p;

    // Other values in the program; the read brings the module's back.
    for (int k = 0; k < kKanaele; ++k) {
        cSetParamValue(200103, k, nullptr, 0, 0.0);
        cSetParamValue(200104, k, nullptr, 0, 0.0);
        cSetParamValue(200105, k, nullptr, 0, 0.0);
    }
    for (int p : {200106, 200107, 200108, 200109}) cSetParamValue(p, 0, nullptr, 0, 0.0);
    ASSERT_NE(xfer_test::programmSpeicher(), vorher);
    ASSERT_EQ(iAufzParUebertragen(1), 0);
    EXPECT_EQ(cGetEnableSigAufzKom(), 0);
    const auto nachher = xfer_test::programmSpeicher();
    std::vector<std::string> diff;
    for (std::size_t i = 0; i < vorher.size() && i < nachher.size(); ++i)
        if (vorher[i] != nachher[i]) diff.push_back(vorher[i] + " -> " + nachher[i]);
    EXPECT_TRUE(diff.empty()) << testing::PrintToString(diff);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_P(RecordingRoundTrip, ReadTakesTheModulesValuesPerRecordingChannel) {
    // The trigger level 200108 counts in the unit of the trigger channel's
    // signal: a signal whose factor is not 1 for channel 0, others after it.
    cSetParamValue(200107, 0, nullptr, 0, 0.0);
    std::vector<int> zeilen;
    double f = 1.0;
    for (int row = 1; row < 243 && zeilen.empty(); ++row) {
        const int code = iTransformAufzTyp(row, 1);
        if (code <= 0 || iTransformAufzTyp(code, 0) != row) continue;
        cSetParamValue(200103, 0, nullptr, row, 0.0);
        cGetParamFaktor(&f, 200108);
        if (f != 1.0 && f > 0.0) zeilen.push_back(row);
    }
    ASSERT_EQ(zeilen.size(), 1u);
    for (int row = 1; row < 243 && static_cast<int>(zeilen.size()) < kKanaele; ++row) {
        const int code = iTransformAufzTyp(row, 1);
        bool neu = code > 0 && iTransformAufzTyp(code, 0) == row;
        for (int z : zeilen) neu &= iTransformAufzTyp(z, 1) != code;
        if (neu) zeilen.push_back(row);
    }
    ASSERT_EQ(static_cast<int>(zeilen.size()), kKanaele);
    // Values only the module holds.
    for (int k = 0; k < kKanaele; ++k) {
        cSetParamValue(200103, k, nullptr, 0, 0.0);
        const int code = iTransformAufzTyp(zeilen[static_cast<std::size_t>(k)], 1);
        if (GetParam() == 2) sim_->setV2(100, 2, k, orva_sim::WireValue::u32(static_cast<std::uint32_t>(code)));
        else sim_->setV1(128, 34, k, std::to_string(code));
    }
    if (GetParam() == 2) sim_->setV2(100, 7, 0, orva_sim::WireValue::u32(7));
    else sim_->setV1(128, 39, 0, "7");
    ASSERT_EQ(iAufzParUebertragen(1), 0);
    for (int k = 0; k < kKanaele; ++k)
        EXPECT_EQ(iGetIntParamValue(200103, k, 0), zeilen[static_cast<std::size_t>(k)]) << k;
    double d = 0.0;
    cGetParamValue(200108, 0, nullptr, nullptr, &d);
    // The trigger channel's factor as the module reports it.
    cGetParamFaktor(&f, 200108);
    EXPECT_DOUBLE_EQ(d, 7 * f) << "factor " << f;
}

TEST_P(RecordingRoundTrip, SignalWithoutModuleCodeIsLeftOutOfTheRecordingTransfer) {
    const int ohneCode = 243;
    ASSERT_EQ(iTransformAufzTyp(ohneCode, 1), -2);
    const int mitCode = 5;
    ASSERT_GT(iTransformAufzTyp(mitCode, 1), 0);
    for (int k = 0; k < kKanaele; ++k) cSetParamValue(200103, k, nullptr, k == 1 ? ohneCode : mitCode, 0.0);
    for (int k = 0; k < kKanaele; ++k) cSetParamValue(200104, k, nullptr, 0, gitterWert(200104, k, k));
    const double vorher = modulWert(200103, 1);
    vTakeMeldungHistory();
    EXPECT_EQ(iAufzParUebertragen(0), 0);
    int meldungen = 0;
    for (const auto& m : vTakeMeldungHistory()) meldungen += m.text.find("243") != std::string::npos;
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(modulWert(200103, 1), vorher);  // nothing sent for it, no -2 either
    EXPECT_EQ(modulWert(200103, 0), iTransformAufzTyp(mitCode, 1));
    EXPECT_EQ(modulWert(200103, 2), iTransformAufzTyp(mitCode, 1));
    // The channel's other values still went.
    EXPECT_NE(modulWert(200104, 1), modulWert(200104, 0));
    EXPECT_EQ(cGetKomFlag(), 1);
}

// A single send of the recorded signal gives the module the signal's code,
// whether the value comes from the storage or from the caller.
TEST_P(RecordingRoundTrip, SingleSendOfTheRecordedSignalSendsItsCode) {
    struct Fall {
        bool eigenerWert;
        int zeile;
    };
    for (const Fall f : {Fall{false, 7}, Fall{true, 9}, Fall{true, 0}}) {
        const int code = iTransformAufzTyp(f.zeile, 1);
        ASSERT_NE(code, -2);
        cSetParamValue(200102, 0, nullptr, 0, 0.0);
        cSetParamValue(200103, 0, nullptr, f.eigenerWert ? 1 : f.zeile, 0.0);
        int wert = f.zeile;
        ASSERT_EQ(cSendAutoSingleValue(200103, 0, f.eigenerWert ? &wert : nullptr), 0) << f.zeile;
        EXPECT_EQ(modulWert(200103, 0), code) << "row " << f.zeile << (f.eigenerWert ? " given" : " stored");
        EXPECT_EQ(wert, f.zeile);  // the caller's row stays a row
    }
}

// Cancel in the progress window asks first: Yes ends the transfer with 2 after
// the recording channel in hand, No lets it finish.
TEST_P(RecordingRoundTrip, CancelAsksAndYesStopsAfterTheCurrentChannel) {
    const int zeile = 5;
    for (const auto& [antwort, ergebnis] : {std::pair{MELDUNG_PRESS_1, 2}, std::pair{MELDUNG_PRESS_2, 0}}) {
        for (int k = 0; k < kKanaele; ++k) {
            cSetParamValue(200103, k, nullptr, 0, 0.0);
            if (GetParam() == 2) sim_->setV2(100, 2, k, orva_sim::WireValue::u32(0));
            else sim_->setV1(128, 34, k, "0");
        }
        for (int k = 0; k < kKanaele; ++k) cSetParamValue(200103, k, nullptr, zeile, 0.0);
        QTimer::singleShot(0, [] {
            const int p = iGetTransmitStatusPanel();
            if (p) QTest::mouseClick(uiControlWidget(p, P_STATUS_ABBR), Qt::LeftButton);
        });
        vMeldungScript({antwort});
        EXPECT_EQ(iAufzParUebertragen(0), ergebnis);
        EXPECT_EQ(cGetEnableSigAufzKom(), 0);
        EXPECT_EQ(iGetTransmitStatusPanel(), 0);
        EXPECT_EQ(iMeldungScriptPending(), 0);  // the question was asked
        const int code = iTransformAufzTyp(zeile, 1);
        EXPECT_EQ(modulWert(200103, 0), code);
        EXPECT_EQ(modulWert(200103, kKanaele - 1), ergebnis == 2 ? 0 : code);
        vTakeMeldungHistory();
    }
}

// A read that is cancelled, or that fails, leaves the recording values as
// they were, also those of the channels already read.
TEST_P(RecordingRoundTrip, ReadThatDoesNotFinishKeepsTheProgramsValues) {
    for (int k = 0; k < kKanaele; ++k) {
        cSetParamValue(200103, k, nullptr, 5, 0.0);
        const int code = iTransformAufzTyp(9, 1);
        if (GetParam() == 2) sim_->setV2(100, 2, k, orva_sim::WireValue::u32(static_cast<std::uint32_t>(code)));
        else sim_->setV1(128, 34, k, std::to_string(code));
    }
    cSetParamValue(200102, 0, nullptr, 0, 0.0);
    const auto vorher = xfer_test::programmSpeicher();
    QTimer::singleShot(0, [] {
        const int p = iGetTransmitStatusPanel();
        if (p) QTest::mouseClick(uiControlWidget(p, P_STATUS_ABBR), Qt::LeftButton);
    });
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iAufzParUebertragen(1), 2);
    EXPECT_TRUE(xfer_test::programmSpeicher() == vorher);
    vTakeMeldungHistory();
    // The link dies in the middle of the read, after the first channel.
    for (int k = 0; k < kKanaele; ++k) cSetParamValue(200103, k, nullptr, 5, 0.0);
    cSetParamValue(200102, 0, nullptr, 0, 0.0);
    const auto davor = xfer_test::programmSpeicher();
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, GetParam() == 2 ? 11 : 60, 1});
    EXPECT_NE(iAufzParUebertragen(1), 0);
    EXPECT_TRUE(xfer_test::programmSpeicher() == davor);
    EXPECT_EQ(iGetIntParamValue(200103, 0, 0), 5);
    EXPECT_EQ(cGetEnableSigAufzKom(), 0);
}

// The time offset of a recording channel reaches the module in the same form
// whether it goes alone or with its group, and comes back unchanged.
TEST_P(RecordingRoundTrip, OffsetTravelsAloneAsWithItsGroup) {
    cSetParamValue(200102, 0, nullptr, 0, 0.0);
    const double wert = gitterWert(200104, 0, 3);
    cSetParamValue(200104, 0, nullptr, 0, wert);
    ASSERT_EQ(iAufzParUebertragen(0), 0);
    const double mitGruppe = modulWert(200104, 0);
    if (GetParam() == 2) sim_->setV2(100, 3, 0, orva_sim::WireValue::u32(0));
    else sim_->setV1(128, 35, 0, "0");
    // The recording channel is selected in the program and the module first.
    cSetParamValue(200102, 0, nullptr, 0, 0.0);
    ASSERT_EQ(cSendAutoSingleValue(200102, 0, nullptr), 0);
    ASSERT_EQ(cSendAutoSingleValue(200104, 0, nullptr), 0);
    EXPECT_EQ(modulWert(200104, 0), mitGruppe);
    cSetParamValue(200104, 0, nullptr, 0, 0.0);
    ASSERT_EQ(cReadAutoSingleValue(200104, 0, nullptr), 0);
    double d = 0.0;
    cGetParamValue(200104, 0, nullptr, nullptr, &d);
    EXPECT_NEAR(d, wert, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Generation, RecordingRoundTrip, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

INSTANTIATE_TEST_SUITE_P(Generation, RecordingOnline, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

// The operating-mode reset of the last channel, off-line.
class LastChannelOperatingMode : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        const auto p = orva_sim::makeProfile(Family::ZT4, 2, 1);
        vSetDevice(static_cast<int>(p.family));
        vSetQVLV2Flag(1);
        vSetKonfigByte(p.configuration);
        vSetKartentyp(p.configuration.c_str());
        vSetAnzahlMagnete(p.configuration.c_str());
        vSetAnzAktKanaele(2);
        vFillMasterParamTypes();
        vSetKomFlag(0);
    }
};

// The recording parameters carry no card-type digit: the transfers take them
// exactly when the module has signal recording; every other parameter keeps
// its card-type test.
TEST_F(LastChannelOperatingMode, RecordingParametersExistWithSignalRecordingOnly) {
    const std::string ok = vGetOKByte();
    ASSERT_FALSE(ok.empty());
    int fremd = 0, eigen = 0;  // a parameter of another card type, one of this
    for (int p : MasterParamList()) {
        std::string tags, keys;
        vGetParamVersion(tags, p);
        vGetParamPanel(keys, p);
        if (keys.find('2') != std::string::npos) continue;
        if (tags.find(ok) == std::string::npos) {
            if (fremd == 0) fremd = p;
        } else if (eigen == 0) {
            eigen = p;
        }
    }
    ASSERT_NE(fremd, 0);
    ASSERT_NE(eigen, 0);
    const int aufz[] = {200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108, 200109, 200112};
    for (int flag : {0, 1}) {
        vSetSigAufzFlag(flag);
        for (int p : aufz) {
            EXPECT_EQ(bParamAufKarte(p), flag == 1) << p << " flag " << flag;
            EXPECT_FALSE(bParamAufKarte(p, "")) << p;  // no module identified
        }
        EXPECT_FALSE(bParamAufKarte(fremd)) << fremd;
        EXPECT_TRUE(bParamAufKarte(eigen)) << eigen;
        EXPECT_TRUE(bParamAufKarte(eigen, ok)) << eigen;
    }
    // The second generation's group tables take the recording group on the
    // same condition, at its positions 0..8.
    for (int flag : {0, 1}) {
        vSetSigAufzFlag(flag);
        vInitGruppen(ok);
        const QvlV2Gruppe* g = psGetGruppe(iGetGruppenIdx(100));
        ASSERT_NE(g, nullptr);
        if (flag == 0) {
            EXPECT_EQ(g->ucAnzahl, 0);
            continue;
        }
        ASSERT_EQ(g->ucAnzahl, 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(g->iGruppe, 100);
            EXPECT_EQ(g->eintrag[static_cast<std::size_t>(i)].iPnu, i);
            EXPECT_EQ(g->eintrag[static_cast<std::size_t>(i)].iParamNr, 200101 + i);
        }
    }
    vSetSigAufzFlag(0);
    vDeleteGruppen();
}

TEST_F(LastChannelOperatingMode, AnswerWithoutSendChangesNothing) {
    for (int k = 0; k < 2; ++k) cSetParamValue(801, k, nullptr, 1, 0.0);
    struct Fall {
        int kanal;
        int lph;
        int alleFrei;
        int antwort;
    };
    const Fall faelle[] = {
        {1, 0, 0, 1},  // the last channel of a fully used layout
        {0, 0, 0, 0},  // the first channel has every place
        {1, 1, 0, 0},  // LPH is exempt
        {1, 0, 1, 0},  // all channels free
    };
    for (const auto& f : faelle) {
        vSetLPHFlag(f.lph);
        vSetAlleKanaeleFreiFlag(f.alleFrei);
        EXPECT_EQ(cSendBALastChannel(f.kanal, 0), f.antwort) << "channel " << f.kanal;
        EXPECT_EQ(iGetIntParamValue(801, f.kanal, 0), 1);
    }
}

TEST_F(LastChannelOperatingMode, ResetOffLineChangesTheStorageOnly) {
    cSetParamValue(801, 1, nullptr, 1, 0.0);
    cSetKanalNr(0);
    EXPECT_EQ(cSendBALastChannel(1, 1), -2);
    EXPECT_EQ(iGetIntParamValue(801, 1, 0), 0);
    EXPECT_EQ(iGetKanalNr(), 0);  // the program's channel is put back
    // Nothing left to reset: the answer again, no change.
    EXPECT_EQ(cSendBALastChannel(1, 1), 1);
}

TEST_F(LastChannelOperatingMode, RecordingTransferEndsAtTheFirstFailureAndClearsItsFlag) {
    cSetParamValue(11545, 0, nullptr, 3, 0.0);  // three recording channels
    cSetParamValue(200102, 0, nullptr, 5, 0.0);
    EXPECT_EQ(iAufzParUebertragen(0), -1);  // off-line: the send's own result
    EXPECT_EQ(iGetIntParamValue(200102, 0, 0), 0);  // stopped at the first recording channel
    EXPECT_EQ(cGetEnableSigAufzKom(), 0);
}

TEST_F(LastChannelOperatingMode, NotUsedIoOffLineMarksOnlyThatChannel) {
    const auto io = ioParameter();
    ASSERT_FALSE(io.empty());
    for (int p : io) cSetParamValue(p, 0, nullptr, 3, 0.0);
    EXPECT_EQ(cSendNotUsedIO(1), -2);
    for (int p : io) {
        EXPECT_EQ(iGetIntParamValue(p, 1, 0), 255) << p;
        EXPECT_EQ(iGetIntParamValue(p, 0, 0), 3) << p;
    }
}

}  // namespace
