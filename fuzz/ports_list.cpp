// Feeds arbitrary bytes to the reader of the ports added by setting: the bytes
// before the first zero byte as the file ports.txt in the data folder, those
// after it (up to the next zero byte) as the environment variable ORVA_PORTS;
// both port lists are then taken, as the selection windows take them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "qvllib/qvllib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char muster[] = "/tmp/orva-fuzz-XXXXXX";
    if (const char* ordner = mkdtemp(muster)) {
        setenv("XDG_DATA_HOME", ordner, 1);
        std::filesystem::create_directories(std::string(ordner) + "/orva");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t null = bytes.find('\0');
    const std::string_view datei = bytes.substr(0, null);
    std::string umgebung;
    if (null != std::string_view::npos) {
        const std::string_view rest = bytes.substr(null + 1);
        umgebung = std::string(rest.substr(0, rest.find('\0')));
    }
    {
        std::ofstream out(qvlExtraPortsFile(), std::ios::binary | std::ios::trunc);
        out.write(datei.data(), static_cast<std::streamsize>(datei.size()));
    }
    setenv("ORVA_PORTS", umgebung.c_str(), 1);
    std::vector<SerialPortInfo> seriell;
    std::vector<UsbDeviceInfo> usb;
    int n = 0;
    qvl_SerialGetDeviceInfos(seriell, n);
    qvl_SiUsbGetDeviceInfos(usb, n);
    qvl_SiUsbFreeDeviceInfos(usb);
    return 0;
}
