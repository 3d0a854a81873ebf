// The atomic write over what is already there: a file keeps its permission
// bits, a symbolic link stays a link and the file it points to is replaced; a
// link that points nowhere or in a circle is refused and nothing is written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/test_env.h"
#include "core/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so the tests compare with text that is not empty.
std::string inhaltVon(const fs::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// fs::status follows links, so for a link this is the mode of the file behind it.
fs::perms modusVon(const fs::path& pfad) { return fs::status(pfad).permissions() & fs::perms::all; }

// The iterator promises no order, hence the sort. Comparing the full list also shows a temporary
// file that a write left behind.
std::vector<std::string> eintraegeVon(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Both writers: the whole text at once, and through the descriptor.
bool schreibeGanz(const std::string& pfad, const std::string& text, unsigned rechte) {
    return bSchreibeDateiAtomar(pfad, text, rechte);
}
bool schreibeUeberDeskriptor(const std::string& pfad, const std::string& text, unsigned rechte) {
    AtomareDatei datei(pfad, rechte);
    // The order matters: without a valid descriptor nothing is written, and abschliessen() is
    // reached only once the whole text went out. A short write counts as a failure.
    return datei.fd() >= 0 && ::write(datei.fd(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
           datei.abschliessen();
}
using Schreiber = bool (*)(const std::string&, const std::string&, unsigned);
// The tests run their cases through both entries, so the two ways of writing have to meet the same
// expectations.
constexpr Schreiber kSchreiber[] = {schreibeGanz, schreibeUeberDeskriptor};

TEST(AtomicFile, AFileThatIsThereKeepsItsPermissions) {
    const orva_test::TempDir dir;
    const struct {
        fs::perms alt;
        unsigned rechte;   // what the writer asks for a new file
        fs::perms danach;
    } faelle[] = {
        // Modes no umask gives a new file all at once.
        {fs::perms(0600), kDateiRechte, fs::perms(0600)},
        {fs::perms(0664), kDateiRechte, fs::perms(0664)},
        {fs::perms(0640), kDateiRechte, fs::perms(0640)},
        {fs::perms(0755), kDateiRechte, fs::perms(0755)},
        // A file for its owner alone stays closed to others, whatever the
        // file before it allowed.
        {fs::perms(0644), kDateiRechteEigner, fs::perms(0600)},
        {fs::perms(0400), kDateiRechteEigner, fs::perms(0400)},
    };
    for (const Schreiber schreibe : kSchreiber) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(static_cast<unsigned>(f.alt));
            const std::string pfad = dir.file("satz.par");
            // The last row leaves a file with mode 0400, which an ordinary user could not open for
            // writing when the second writer starts again at the first row.
            fs::remove(pfad);
            // The unnamed stream is closed at the end of the statement, so the text is on disk
            // before the mode may take away the right to write.
            std::ofstream(pfad) << "old";
            fs::permissions(pfad, f.alt, fs::perm_options::replace);
            ASSERT_TRUE(schreibe(pfad, "new", f.rechte)) << std::strerror(errno);
            EXPECT_EQ(inhaltVon(pfad), "new");
            EXPECT_EQ(modusVon(pfad), f.danach);
        }
    }
    EXPECT_EQ(eintraegeVon(dir.path()), std::vector<std::string>{"satz.par"});
}

TEST(AtomicFile, ALinkStaysALinkAndTheFileItPointsToIsReplaced) {
    const orva_test::TempDir links;
    const orva_test::TempDir ablage;
    const fs::path ziel = ablage.path() / "ziel.par";
    fs::create_symlink(ziel, links.path() / "absolut.par");
    // A relative link is resolved from the directory that holds it, so its text is computed from
    // there and not from the working directory.
    fs::create_symlink(fs::relative(ziel, links.path()), links.path() / "relativ.par");
    // Two hops: kette.par leads to absolut.par, and that one to the target.
    fs::create_symlink("absolut.par", links.path() / "kette.par");
    for (const Schreiber schreibe : kSchreiber) {
        for (const char* link : {"absolut.par", "relativ.par", "kette.par"}) {
            SCOPED_TRACE(link);
            std::ofstream(ziel) << "old";
            fs::permissions(ziel, fs::perms(0640), fs::perm_options::replace);
            const fs::path pfad = links.path() / link;
            std::error_code kein;
            const fs::path wohin = fs::read_symlink(pfad, kein);
            // The text written is the name of the link, so a round cannot pass on what the round
            // before it left in the target.
            ASSERT_TRUE(schreibe(pfad.string(), link, kDateiRechte)) << std::strerror(errno);
            EXPECT_TRUE(fs::is_symlink(pfad));
            EXPECT_EQ(fs::read_symlink(pfad, kein), wohin);
            EXPECT_EQ(inhaltVon(ziel), link);
            EXPECT_EQ(modusVon(ziel), fs::perms(0640));
        }
    }
    EXPECT_EQ(eintraegeVon(links.path()), (std::vector<std::string>{"absolut.par", "kette.par", "relativ.par"}));
    EXPECT_EQ(eintraegeVon(ablage.path()), std::vector<std::string>{"ziel.par"});
}

TEST(AtomicFile, ALinkThatPointsNowhereOrInACircleIsRefused) {
    const orva_test::TempDir links;
    const orva_test::TempDir ablage;
    const fs::path fehlt = ablage.path() / "fehlt.par";
    fs::create_symlink(fehlt, links.path() / "ins-leere.par");
    // Creating a link does not check its target, so the first half of the circle can be made
    // before the second exists.
    fs::create_symlink("kreis-b.par", links.path() / "kreis-a.par");
    fs::create_symlink("kreis-a.par", links.path() / "kreis-b.par");
    const struct {
        const char* link;
        int grund;
    } faelle[] = {{"ins-leere.par", ENOENT}, {"kreis-a.par", ELOOP}};
    for (const Schreiber schreibe : kSchreiber) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.link);
            const fs::path pfad = links.path() / f.link;
            // Cleared so that an older error cannot pass for the expected one.
            errno = 0;
            EXPECT_FALSE(schreibe(pfad.string(), "new", kDateiRechte));
            // With the descriptor writer the object is already destroyed here, so its clean-up
            // must leave the errno of the refusal in place.
            EXPECT_EQ(errno, f.grund);
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(pfad)));
        }
    }
    // symlink_status does not follow links, so this also rules out that a link was left under the
    // missing name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fehlt)));
    EXPECT_EQ(eintraegeVon(links.path()),
              (std::vector<std::string>{"ins-leere.par", "kreis-a.par", "kreis-b.par"}));
    EXPECT_TRUE(fs::is_empty(ablage.path()));
}

}  // namespace
