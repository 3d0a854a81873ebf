/*
 * Turns a byte's index in the configuration string, and a bit's index in that byte, into tool-tip
 * text, and reshapes or lists the string itself. byteText splits the index range into blocks and
 * supplies label and legend, while kBitZeilen holds the bit names of the bytes that have them. The
 * functions change no shared state: callers pass a value in and get a new one back. Bit-coded
 * bytes carry their bits with kKonfigBitOffset added, and both the bit test and the file lines
 * depend on that.
 */
#include "mainwin/card_identity_texts.h"

#include <array>
#include <cstdio>

#include "core/format.h"

namespace {

constexpr const char* kAnaEin =
    "X = nicht aktiv\nU = Spannung 0...10V\nM = Spannung -10...+10V\nI = Strom\nB = Spannung und Strom";
constexpr const char* kDigEin = "X = nicht aktiv\nU = Digital / Frequenz / PWM\nD = Digital\nF = Frequenz\nP = PWM";
constexpr const char* kMagAus =
    "X = nicht aktiv\nU = Prop / Schalt / Digital\nP = nur Prop\nS = nur Schalt\nD = nur Digital";
constexpr const char* kDigAus = "X = nicht aktiv\nD = Digital";
constexpr const char* kSensEin = "X = nicht aktiv\nU = SSI / Start/Stop\nS = nur SSI\nT = nur Start/Stop";
constexpr const char* kFunktion =
    "0 = Verst\xc3\xa4rker Basic\n1 = Verst\xc3\xa4rker Enhanced\n2 = Regler Basic\n3 = Regler Enhanced";
constexpr const char* kFeldbus = "A = ohne Feldbus\nB = mit Profibus DP\nC = mit CANopen\nD = mit J1939";
constexpr const char* kNichtAktiv = "X = nicht aktiv";
constexpr const char* kAnaAus =
    "X = nicht aktiv\nU = Spannung 0...10V\nM = Spannung -10...+10V\nI = Strom 0...20mA";
constexpr const char* kBitCodiert = "Bit codiert";
constexpr const char* kNichtBenutzt = "nicht benutzt";

struct ByteText {
    std::string label;
    const char* legende;
};

// The tests run in ascending order, so a branch relies on the earlier ones having failed, and a
// new block has to go in at its place. The subtracted number sets where the count starts: n = 5
// gives 5 - 3 = 2, so "DigEin_2", and n = 30 gives 30 - 25 = 5, which continues after "DigEin_4"
// at n = 7.
ByteText byteText(int n) {
    auto nummer = [](const char* name, int k) { return std::string(name) + std::to_string(k); };
    if (n <= 3) return {nummer("AnaEin_", n + 1), kAnaEin};
    if (n <= 7) return {nummer("DigEin_", n - 3), kDigEin};
    if (n <= 15) return {nummer("MagAus_", n - 7), kMagAus};
    if (n <= 17) return {nummer("DigAus_", n - 15), kDigAus};
    if (n <= 19) return {nummer("SensEin_", n - 17), kSensEin};
    if (n == 20) return {"Funktion", kFunktion};
    if (n == 21) return {"Feldbus", kFeldbus};
    if (n <= 29) {
        static const std::array<const char*, 8> kTyp = {"Ger\xc3\xa4tetyp",        "SW-Konfig",   "HW-Konfig",
                                                        "Spannungs-Konfig", "SW-Konfig 2", "HW-Konfig 2",
                                                        "Reserve",          "Reserve"};
        return {kTyp[static_cast<std::size_t>(n - 22)], kNichtAktiv};
    }
    if (n <= 33) return {nummer("DigEin_", n - 25), kDigEin};
    if (n <= 35) return {nummer("DigAus_", n - 33), kDigAus};
    if (n <= 37) return {nummer("AnaAus_", n - 35), kAnaAus};
    static const std::array<const char*, 4> kZusatz = {"Zusatz-Funktion 1", "Linear Power Head", "QRN Funktionen",
                                                       "Zusatz-Funktion 2"};
    // The condition guards the array access: 38..41 pick an entry, higher indexes get "Reserve"
    // without touching the table.
    return {n <= 41 ? kZusatz[static_cast<std::size_t>(n - 38)] : "Reserve", kBitCodiert};
}

// Bit texts of the bytes with their own row; a null entry is "nicht benutzt".
struct BitZeile {
    int byte;
    std::array<const char*, 8> bits;
};
// The position in bits is the bit number, bit 0 first. Some literals are split after a hex escape
// because the next letter (b or d) is itself a hex digit and would be read as part of the escape.
const std::array<BitZeile, 10> kBitZeilen = {{
    {22,
     {"Spool position open loop (1)", "Pressure control open loop (3)", "Spool posiiton closed loop (2)",
      "Pressure control control closed loop (4)", "Open loop movement (6)", "Velocitiy control axis (7)",
      "Positon control axis (0)", nullptr}},
    {23,
     {"Signalaufzeichnung", "Kennlinienkorrektur standard", "Temperatur-Sensor (Anzeige + Statistik)",
      "Regeldifferenz Skalierung", "Enhanced Signalaufzeichnung", "Temperatur Derating", "Profilgenerator",
      nullptr}},
    {24,
     {"Exzentrit\xc3\xa4ts Regler", "Druck/Geschwindigkeits Regler", "4/3-Wege mit 1-Magnet (T209)",
      "2-Magnet einzeln", "Handbetrieb", "2. Sollwerteingang", "2. Istwerteingang", nullptr}},
    {25,
     {"Versorgungsspannung (0=24VDC, 1=12VDC)", "Standalone (0=auf Ventil, 1=Standalone)",
      "Magnetspannung (0=24VDC, 1=12VDC)", "Hochstrommessung", "Q620 (35mA Strom-Analogeingang)",
      "Q644 (Erweiterter Analog Ein/Ausgangsbereich", nullptr, nullptr}},
    {26,
     {"Invertierung Digitale Eing\xc3\xa4nge", "Interne Signale", "Geschwindigkeit mittels AnaEin",
      "Beschleunigung/Verz\xc3\xb6gerung", "Magnet Handling (ex Q633)", "Analogeingangs Filter",
      "Spannungs-Kabelbruch", nullptr}},
    {27,
     {"Handbedienung", "ADC Skalierung", "Enhanced Magnetstromregler", "Analogausgangs Bet\xc3\xa4tigung",
      "Sequenz-Aktiv Anzeige im Profilgenerator", "Signal\xc3\xbc" "berwachung", "Profile Position Mode", nullptr}},
    {38,
     {"Stellgr\xc3\xb6sse 2", "Teach-In", "Bin\xc3\xa4re Operationen", "Regler auf allen Kan\xc3\xa4len",
      "Erweiterte Auswahl Istwert 2 Funktion", "Erweiterte Auswahl Signaltypen \xc3\x9c" "berwachungs Funktion",
      "Begrenzung Stellgr\xc3\xb6sse mittels AnaEin", nullptr}},
    {39, {"LPH Funktion", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {40, {"QRN Funktion", "Anzahl R\xc3\xa4" "der Bit 0", "Anzahl R\xc3\xa4" "der Bit 1", nullptr, nullptr, nullptr,
          nullptr, nullptr}},
    {41, {"QVLv2 Gruppen Lesen", "HART 7", "Bus-Statusfehler ein/ausschaltbar", nullptr, nullptr, nullptr, nullptr,
          nullptr}},
}};

}  // namespace

// There is no upper bound here, so callers keep n inside the string. 28 and 29 lie between the two
// ranges and count as plain characters.
bool bKonfigBitCodiert(int n) { return (n >= 22 && n <= 27) || n >= 38; }

std::string sKonfigByteText(int n) {
    // byteText has no range test of its own and relies on this one.
    if (n < 0 || n >= kKonfigMaxLaenge) return {};
    const ByteText t = byteText(n);
    return "Byte " + std::to_string(n) + ":  " + t.label + "\n\n" + t.legende;
}

std::string sKonfigBitText(int n, int bit) {
    if (bit < 0 || bit > 7) return {};
    // A byte without a row, such as 42, ends at the same text as a null entry inside a row.
    for (const BitZeile& z : kBitZeilen)
        if (z.byte == n) return z.bits[static_cast<std::size_t>(bit)] ? z.bits[static_cast<std::size_t>(bit)] : kNichtBenutzt;
    return kNichtBenutzt;
}

std::string sKonfigVerlaengern(const std::string& konfig) {
    std::string k = konfig.substr(0, kKonfigMaxLaenge);
    if (k.size() >= kKonfigMaxLaenge) return k;
    // A string that ends inside a block loses that partial block: 35 characters are cut to 30,
    // then get eight 'X' and 26 '0'; 50 characters are cut to 38 and get 26 '0'. A string of 20 is
    // not cut and is filled with 'X' from there. '0' is 0x30, the bare offset, so the bytes added
    // from index 38 on have no bit set.
    const std::size_t ab = k.size() <= 37 ? 30 : 38;  // index of position 31 or 39
    if (k.size() > ab) k.resize(ab);
    while (k.size() < 38) k.push_back('X');
    while (k.size() < kKonfigMaxLaenge) k.push_back('0');
    return k;
}

int iKonfigBitWertPruefen(int value) {
    // With bit 7 clear the value is at most 0x7F, and 0x7F + 0x30 = 0xAF still fits in one byte.
    if (value & 0x80) return KONFIG_BIT_MSB;
    if (value == 0x28 || value == 0x48) return KONFIG_BIT_X;
    return KONFIG_BIT_OK;
}

std::string sKonfigKuerzen(const std::string& konfig, bool ersteGeneration, bool rlq) {
    if (!ersteGeneration) return konfig;
    // substr takes what there is, so a string already shorter than the limit comes back whole.
    return konfig.substr(0, rlq ? 30 : 38);
}

std::string sKonfigDateiZeilen(const std::string& konfig) {
    std::string out;
    for (std::size_t n = 0; n < konfig.size(); ++n) {
        // Without the unsigned type a character above 0x7F could print as a negative code.
        const auto c = static_cast<unsigned char>(konfig[n]);
        out += "Byte";
        out += n <= 9 ? "  " : " ";
        out += std::to_string(n) + ": " + std::to_string(c) + " \t= ";
        // A '5' (53) at byte 22 is handed over as 53 - 48 = 5 with a width of 8. A 'U' at byte 5
        // stays a character, and its line reads "Byte  5: 85", a tab and "= U".
        if (bKonfigBitCodiert(static_cast<int>(n)))
            out += vConvertDezToBin(static_cast<int>(c) - kKonfigBitOffset, 8);
        else
            out.push_back(static_cast<char>(c));
        out += "\n";
    }
    return out;
}
