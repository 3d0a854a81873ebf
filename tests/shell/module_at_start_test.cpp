// What the program as main starts it says about the module it meets: a port
// the user has no right to open is named with the way to get the right (as a
// USB module and as the port of the command line), the steering controller is
// refused by name, and the module's name stands in the title and the panel's
// corner on every start with the same settings.
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "catalogue/limits.h"
#include "catalogue/state_params.h"
#include "mainwin/main_panel.h"
#include "program_fixture.h"
#include "qvllib/qvllib.h"
#include "resources/main_panels.h"

namespace program_test {
namespace {

using orva_sim::Family;

// The module's port may not be opened by the user: its mode denies every
// access. Root opens it whatever the mode says; there the library's open
// answers for that port as the system answers anyone else.
class KeinRecht {
public:
    explicit KeinRecht(std::string pfad) : pfad_(std::move(pfad)) {
        struct stat st {};
        if (::stat(pfad_.c_str(), &st) == 0) modus_ = st.st_mode & 07777;
        ::chmod(pfad_.c_str(), 0);
        if (::geteuid() == 0)
            qvlSetPortOpenForTests([p = pfad_](const char* pfad, int flags) {
                if (p == pfad) {
                    errno = EACCES;
                    return -1;
                }
                return ::open(pfad, flags);
            });
    }
    ~KeinRecht() {
        qvlSetPortOpenForTests(nullptr);
        ::chmod(pfad_.c_str(), modus_);
    }
    KeinRecht(const KeinRecht&) = delete;
    KeinRecht& operator=(const KeinRecht&) = delete;

private:
    std::string pfad_;
    mode_t modus_ = 0600;
};

class ModuleAtStart : public ProgrammStart {
protected:
    // The program ends as its exit leaves the settings and is started again
    // with the same data folder.
    void nochmalStarten() {
        ASSERT_EQ(iSaveKonfigFile(), 1);
        // The program's end, the module left as it is.
        uiSuspendTimerCallbacks();
        programmAbbauen();
        qvlClose();
        vSetKomFlag(0);
        uiResumeTimerCallbacks();
        roads_test::Strassen::SetUp();
        ASSERT_NO_FATAL_FAILURE(starte());
    }
    void TearDown() override {
        if (!eintrag_.empty()) std::remove(qvlExtraPortsFile().c_str());
        ProgrammStart::TearDown();
    }
    std::string eintrag_;
};

void erwarteKeinRecht(const std::string& texte, const std::string& pfad) {
    EXPECT_NE(texte.find("You have no right to open the port " + pfad), std::string::npos) << texte;
    EXPECT_NE(texte.find("dialout"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("already active"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Communication error"), std::string::npos) << texte;
}

TEST_P(ModuleAtStart, AUsbModuleWhosePortTheUserMayNotOpenSaysWhy) {
    modul();
    const KeinRecht keinRecht(sim_->portPath());
    ASSERT_NO_FATAL_FAILURE(starte());
    EXPECT_EQ(cGetKomFlag(), 0);
    erwarteKeinRecht(roads_test::texte(), sim_->portPath());
}

TEST_P(ModuleAtStart, APortOfTheCommandLineTheUserMayNotOpenSaysWhy) {
    modul();
    listed_.reset();
    const KeinRecht keinRecht(sim_->portPath());
    ASSERT_NO_FATAL_FAILURE(starte({sim_->portPath()}));
    EXPECT_EQ(cGetKomFlag(), 0);
    erwarteKeinRecht(roads_test::texte(), sim_->portPath());
}

// The steering controller on the port of the command line: refused by name,
// with no error number and no repeat question.
TEST_P(ModuleAtStart, TheSteeringControllerIsRefusedByName) {
    sim_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(Family::QRN, 2, 3));
    ASSERT_TRUE(sim_->start());
    ASSERT_NO_FATAL_FAILURE(starte({sim_->portPath()}));
    EXPECT_EQ(cGetKomFlag(), 0);
    const std::string t = roads_test::texte();
    EXPECT_NE(t.find("QRN-Electronic (steering controller) is not supported"), std::string::npos) << t;
    EXPECT_EQ(t.find("Error number"), std::string::npos) << t;
    EXPECT_EQ(t.find("repeat"), std::string::npos) << t;
}

// The simulated module's own port-list line (ids and serial number, no name):
// on every start the module goes by its family's name, in the title and in
// the corner of the channel page.
TEST_P(ModuleAtStart, TheModulesNameShowsOnEveryStartWithTheSameSettings) {
    modul();
    listed_.reset();
    const auto p = sim_->profile();
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04X:%04X", p.vendorId, p.productId);
    eintrag_ = sim_->portPath() + " " + ids + " " + p.serialNumber;
    std::ofstream(qvlExtraPortsFile()) << eintrag_ << '\n';
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        if (start == 1) ASSERT_NO_FATAL_FAILURE(starte());
        else ASSERT_NO_FATAL_FAILURE(nochmalStarten());
        ASSERT_EQ(cGetKomFlag(), 1) << roads_test::texte();
        std::string name;
        cGetParamValue(10087, 0, &name, nullptr, nullptr);
        std::vector<char> standard(300, '\0');
        cGetParamDefVal(standard.data(), 10087, 0);
        EXPECT_EQ(name, standard.data());
        EXPECT_EQ(titel(), sollTitel());
        std::string ecke;
        uiGetText(iGetKanalPage(0), kp::ORVA_NAME, &ecke);
        EXPECT_EQ(ecke, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Module, ModuleAtStart, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
