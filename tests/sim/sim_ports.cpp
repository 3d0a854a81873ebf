/*
 * Adds one line for a simulated module to the text file named by qvlExtraPortsFile and takes it
 * out again. The ListedPort constructor builds the line with portsLine and keeps it; the
 * destructor looks for that same text. Both read the whole file and write it anew, so other
 * entries keep their order. With an empty file name neither touches the disk.
 */
#include "sim/sim_ports.h"

#include "qvllib/qvllib.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace orva_sim {
namespace {

std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

void writeLines(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
}

}  // namespace

std::string portsLine(const SimModule& sim, bool asUsbModule) {
    std::string line = sim.portPath();
    const Profile p = sim.profile();
    if (!asUsbModule || !qvlIsModuleProductId(p.productId)) return line;
    char ids[16];
    // Ids are padded to four upper-case hex digits: 0x12 and 0xAB give 0012:00AB.
    std::snprintf(ids, sizeof ids, "%04X:%04X", p.vendorId, p.productId);
    return line + " " + ids + " " + p.serialNumber + " " + p.deviceType;
}

ListedPort::ListedPort(const SimModule& sim, bool asUsbModule) {
    line_ = portsLine(sim, asUsbModule);
    std::string file = qvlExtraPortsFile();
    if (file.empty()) return;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto lines = readLines(file);
    lines.push_back(line_);
    writeLines(file, lines);
}

ListedPort::~ListedPort() {
    std::string file = qvlExtraPortsFile();
    if (file.empty()) return;
    auto lines = readLines(file);
    std::vector<std::string> kept;
    for (auto& l : lines)
        if (l != line_) kept.push_back(l);
    writeLines(file, kept);
}

}  // namespace orva_sim
