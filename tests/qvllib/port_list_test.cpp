// Port list and USB module list, with ports added by the setting.
#include "qvllib/qvllib.h"
#include "sim/pty.h"
#include "sim/sim_ports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Writes the ports file for one test and removes it (and ORVA_PORTS) afterwards.
struct PortsSetting {
    // Replaces any earlier ports file, creating its folder if needed. Without `env` the variable
    // is cleared, so a value inherited from the surrounding environment cannot add ports to the
    // test.
    explicit PortsSetting(const std::string& fileText, const char* env = nullptr) {
        std::filesystem::create_directories(std::filesystem::path(qvlExtraPortsFile()).parent_path());
        std::ofstream(qvlExtraPortsFile()) << fileText;
        if (env) ::setenv("ORVA_PORTS", env, 1);
        else ::unsetenv("ORVA_PORTS");
    }
    ~PortsSetting() {
        std::filesystem::remove(qvlExtraPortsFile());
        ::unsetenv("ORVA_PORTS");
    }
};

// Also checks that the reported count matches the list. These checks are EXPECTs because a failing
// ASSERT returns without a value, which a function returning bool does not allow.
bool serialListHas(const std::string& path) {
    std::vector<SerialPortInfo> list;
    int count = -1;
    EXPECT_EQ(qvl_SerialGetDeviceInfos(list, count), QVL_OK);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    return std::any_of(list.begin(), list.end(), [&](const SerialPortInfo& p) { return p.portName == path; });
}

// Finds a module by its port path, which the list carries as its device id; null if it is not
// listed. The result points into `list`, so it must not be used once that list is filled again or
// freed.
const UsbDeviceInfo* usbEntry(const std::vector<UsbDeviceInfo>& list, const std::string& path) {
    auto it = std::find_if(list.begin(), list.end(), [&](const UsbDeviceInfo& d) { return d.deviceId == path; });
    return it == list.end() ? nullptr : &*it;
}

TEST(QvlPortList, SettingFileLivesInTheApplicationDataFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    EXPECT_EQ(qvlExtraPortsFile(), std::string(xdg) + "/orva/ports.txt");
}

TEST(QvlPortList, AddedPortsAppearInTheSerialListAndModulesInTheUsbList) {
    orva_sim::Pty plain, zt4, gn6, foreignVendor, foreignProduct;
    // A line holds the path, then optionally the vendor and product id in hex, a serial number,
    // and a description that takes the rest of the line, spaces included. The lower-case 10c4 must
    // be read like 10C4.
    std::string text = "# ports of the test bench\n\n" + plain.path() + "\n" +
                       zt4.path() + " 10C4:81C3 SIMZT4 Simulated ZT4\n" +
                       gn6.path() + " 10c4:8680 SIMGN6\n" +
                       foreignVendor.path() + " 0403:81C3 OTHER1\n" +
                       foreignProduct.path() + " 10C4:EA60 OTHER2\n";
    PortsSetting setting(text);

    for (auto* p : {&plain, &zt4, &gn6, &foreignVendor, &foreignProduct})
        EXPECT_TRUE(serialListHas(p->path())) << p->path();

    std::vector<UsbDeviceInfo> usb;
    int count = -1;
    ASSERT_EQ(qvl_SiUsbGetDeviceInfos(usb, count), QVL_OK);
    EXPECT_EQ(count, static_cast<int>(usb.size()));
    const UsbDeviceInfo* a = usbEntry(usb, zt4.path());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->vendorId, 0x10C4);
    EXPECT_EQ(a->productId, 0x81C3);
    EXPECT_EQ(a->serialNumber, "SIMZT4");
    EXPECT_EQ(a->description, "Simulated ZT4");
    EXPECT_FALSE(a->inUse);
    const UsbDeviceInfo* b = usbEntry(usb, gn6.path());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->productId, 0x8680);
    // Not modules: no ids, another vendor, a product id of no family.
    EXPECT_EQ(usbEntry(usb, plain.path()), nullptr);
    EXPECT_EQ(usbEntry(usb, foreignVendor.path()), nullptr);
    EXPECT_EQ(usbEntry(usb, foreignProduct.path()), nullptr);
    EXPECT_EQ(qvl_SiUsbFreeDeviceInfos(usb), QVL_OK);
    EXPECT_TRUE(usb.empty());
}

TEST(QvlPortList, EnvironmentVariableAddsPortsToo) {
    orva_sim::Pty rlq, hx5;
    // Entries in the variable are separated by semicolons and have the same fields as a line of
    // the file. The file itself is left empty, so it cannot be the source of these ports.
    std::string env = rlq.path() + " 10C4:833F R1;" + hx5.path() + " 10C4:8340 H1";
    PortsSetting setting("", env.c_str());
    EXPECT_TRUE(serialListHas(rlq.path()));
    EXPECT_TRUE(serialListHas(hx5.path()));
    std::vector<UsbDeviceInfo> usb;
    int count = 0;
    qvl_SiUsbGetDeviceInfos(usb, count);
    ASSERT_NE(usbEntry(usb, rlq.path()), nullptr);
    ASSERT_NE(usbEntry(usb, hx5.path()), nullptr);
    EXPECT_EQ(usbEntry(usb, hx5.path())->productId, 0x8340);
}

TEST(QvlPortList, UsbModuleOpensByItsDeviceIdAndShowsInUse) {
    orva_sim::Pty pty;
    PortsSetting setting(pty.path() + " 10C4:833F RLQ42\n");
    std::vector<UsbDeviceInfo> usb;
    int count = 0;
    qvl_SiUsbGetDeviceInfos(usb, count);
    const UsbDeviceInfo* d = usbEntry(usb, pty.path());
    ASSERT_NE(d, nullptr);
    int h = 0;
    ASSERT_EQ(qvl_Conn_SiUsbCreate(h, d->deviceId), QVL_OK);
    // Filling the list again may move its entries, so `d` is not used after this and the module is
    // looked up anew.
    qvl_SiUsbGetDeviceInfos(usb, count);
    ASSERT_NE(usbEntry(usb, pty.path()), nullptr);
    EXPECT_TRUE(usbEntry(usb, pty.path())->inUse);
    int h2 = 0;
    EXPECT_EQ(qvl_Conn_SiUsbCreate(h2, pty.path()), QVL_ERR_IN_USE);
    qvl_Conn_Free(h);

    // A device id that is no listed module is not opened as one.
    orva_sim::Pty unlisted;
    // The pseudo-terminal exists and nobody holds it, so the refusal comes from its missing entry
    // in the USB list.
    EXPECT_EQ(qvl_Conn_SiUsbCreate(h2, unlisted.path()), QVL_ERR_NOT_FOUND);
    EXPECT_EQ(h2, 0);
}

TEST(QvlPortList, SimulatedModuleListedAsUsbModuleOrPlainPort) {
    // Starts from an empty file and a cleared variable, so the entries come from the ListedPort
    // objects below.
    PortsSetting setting("");
    orva_sim::SimModule rlq(orva_sim::makeProfile(orva_sim::Family::RLQ, 2));
    orva_sim::SimModule hx5(orva_sim::makeProfile(orva_sim::Family::HX5, 1));
    ASSERT_TRUE(rlq.start());
    ASSERT_TRUE(hx5.start());
    {
        // The flag picks the kind of entry: true lists the module with its USB ids, false as a
        // bare port. Both entries last until the end of this block, which the checks after it rely
        // on.
        orva_sim::ListedPort a(rlq, true), b(hx5, false);
        std::vector<UsbDeviceInfo> usb;
        int count = 0;
        qvl_SiUsbGetDeviceInfos(usb, count);
        const UsbDeviceInfo* d = usbEntry(usb, rlq.portPath());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->productId, QVL_PID_RLQ);
        EXPECT_EQ(d->serialNumber, rlq.profile().serialNumber);
        EXPECT_EQ(usbEntry(usb, hx5.portPath()), nullptr);
        EXPECT_TRUE(serialListHas(hx5.portPath()));
        EXPECT_TRUE(serialListHas(rlq.portPath()));
    }
    EXPECT_FALSE(serialListHas(rlq.portPath()));  // gone with the entries
    EXPECT_FALSE(serialListHas(hx5.portPath()));
}

TEST(QvlPortList, WritingTheDeviceNameIsRefused) {
    UsbDeviceInfo d;
    // The ids are those of a known module family, so the refusal is not about an unknown device.
    d.vendorId = QVL_USB_VENDOR_ID;
    d.productId = QVL_PID_ZT4;
    d.deviceName = "Line 3";
    EXPECT_EQ(qvl_SiUsbWriteDeviceInfo(d, 2), QVL_ERR_NOT_SUPPORTED);
}

TEST(QvlPortList, MalformedEntriesAreTakenAsPlainPortsOrIgnored) {
    orva_sim::Pty pty;
    // With a hyphen instead of the colon the ids are not read, and the port stays a plain one. The
    // last entry is well formed but names a path that does not exist, so it is dropped.
    PortsSetting setting(pty.path() + " 10C4-81C3 X\n#/dev/commented\n   \n/dev/pts/orva-gone 10C4:81C3 OLD\n");
    EXPECT_TRUE(serialListHas(pty.path()));
    EXPECT_FALSE(serialListHas("#/dev/commented"));
    EXPECT_FALSE(serialListHas("/dev/pts/orva-gone"));
    std::vector<UsbDeviceInfo> usb;
    int count = 0;
    qvl_SiUsbGetDeviceInfos(usb, count);
    EXPECT_EQ(usbEntry(usb, pty.path()), nullptr);
}

}  // namespace
