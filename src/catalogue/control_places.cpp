// Data carried over once from the window row tables; edited by hand. The places
// are checked by the catalogue tests.
// The row of a parameter's control on its sheet, for the device state at the
// moment of the call. Rows are the same in every window except for the few
// parameters that two windows place differently; those look at the key.
#include <algorithm>
#include <string>

#include "catalogue/control_choice.h"
#include "catalogue/selection_lists.h"
#include "catalogue/state_access.h"

namespace {
using parlists::konfigLetter;
// Finds the row by a switch on the number. Fixed rows are grouped by result; the others are
// computed from device flags, the fieldbus letter, the device number or the configuration string,
// so a row has to be asked again after these change. The window key matters only for 201 to 204,
// 207 to 209, 505 to 509, 514, 515, 10087 and 10541. A row counts within one sheet: 110 and 120
// both have row 0, but cSelectParPnlIndex puts them on sheets 1 and 2. The result -1 means no row.
int rowOf(int nr, std::string_view key) {
    switch (nr) {
        // 1601, 1610 and 1617 can all have row 0 because they open three different sheets: 2, 1
        // and 3.
        case 110: case 120: case 130: case 142: case 205: case 301: case 601: case 701:
        case 801: case 805: case 901: case 920: case 1003: case 1102: case 1103: case 1104:
        case 1105: case 1106: case 1107: case 1108: case 1109: case 1110: case 1111: case 1112:
        case 1113: case 1114: case 1115: case 1116: case 1313: case 1319: case 1401: case 1410:
        case 1501: case 1601: case 1610: case 1617: case 1701: case 1801: case 2005: case 10004:
        case 10110: case 10200: case 10547: case 10801: case 10810: case 10901: case 33001: case 100003:
        case 100105: case 101901: case 210032: case 210100: case 900003:
        {
            return 0;
        }
        // The series 920 to 928 and 929 to 937 interleave: 920 + i has row 2i and 929 + i has row
        // 2i + 1. So 920, 929, 921 and 930 get rows 0 to 3, and 937 ends at 17.
        case 111: case 121: case 141: case 206: case 401: case 501: case 602: case 702:
        case 802: case 806: case 902: case 929: case 1201: case 1301: case 1304: case 1320:
        case 1402: case 1411: case 1502: case 1520: case 1609: case 1612: case 1702: case 1802:
        case 2006: case 2007: case 10005: case 10081: case 10111: case 10201: case 10501: case 10562:
        case 10586: case 10802: case 10811: case 10903: case 33002: case 33011: case 100106: case 101201:
        case 101910: case 111201: case 210025: case 210101:
        {
            return 1;
        }
        // Number order is not row order: 142, 141 and 140 stand at 0, 1 and 2, and 1612 stands
        // above 1611.
        case 112: case 122: case 140: case 302: case 402: case 603: case 703: case 803:
        case 807: case 903: case 921: case 1321: case 1325: case 1403: case 1412: case 1503:
        case 1602: case 1611: case 1703: case 1803: case 2003: case 10003: case 10082: case 10112:
        case 10202: case 10502: case 10563: case 10803: case 10812: case 10814: case 10902: case 33003:
        case 33012: case 101902: case 210026: case 210102:
        {
            return 2;
        }
        // 10561 comes after 10562 and 10563, which have rows 1 and 2.
        case 113: case 123: case 403: case 604: case 704: case 804: case 904: case 930:
        case 1302: case 1322: case 1404: case 1413: case 1504: case 1603: case 1613: case 1704:
        case 1804: case 2004: case 10083: case 10113: case 10203: case 10503: case 10561: case 10804:
        case 10813: case 10815: case 10904: case 33004: case 101911: case 111202: case 210027: case 210103:
        {
            return 3;
        }
        // 2001 and 2002 follow 2003 and 2004: the latter have rows 2 and 3, the former 4 and 5.
        case 114: case 124: case 404: case 705: case 915: case 922: case 1214: case 1303:
        case 1405: case 1414: case 1505: case 1604: case 1614: case 1705: case 1805: case 2001:
        case 10084: case 10114: case 10204: case 10504: case 10805: case 10816: case 33005: case 101213:
        case 101903: case 111203: case 210029: case 210104:
        {
            return 4;
        }
        // 210028 is placed below 210029, at 5 and 4.
        case 115: case 125: case 706: case 916: case 931: case 1406: case 1415: case 1506:
        case 1605: case 1615: case 1706: case 1806: case 2002: case 10085: case 10115: case 10205:
        case 10505: case 10817: case 33013: case 101912: case 111204: case 210028: case 210105:
        {
            return 5;
        }
        // 101901 to 101908 take the even rows 0 to 14 and 101910 to 101916 the odd rows 1 to 13;
        // after them come 101909 at 15 and 101918 at 16.
        case 116: case 126: case 608: case 707: case 923: case 1407: case 1416: case 1507:
        case 1606: case 1616: case 1707: case 1807: case 10086: case 10116: case 10206: case 10506:
        case 10818: case 101904: case 111205: case 210030: case 210106:
        {
            return 6;
        }
        // The series 110 to 117 ends here at row 7, while 120 to 129 runs on to row 9.
        case 117: case 127: case 708: case 932: case 1408: case 1417: case 1508: case 1607:
        case 1808: case 10117: case 10207: case 10507: case 10819: case 101913: case 111206: case 210031:
        case 210107:
        {
            return 7;
        }
        case 128: case 609: case 709: case 924: case 1409: case 1418: case 1509: case 1608:
        case 1809: case 10508: case 101905: case 111207: case 210033:
        {
            return 8;
        }
        // 711 stands above 710, which has row 10.
        case 129: case 610: case 711: case 933: case 1419: case 1810: case 10509: case 101914:
        case 111208: case 210034:
        {
            return 9;
        }
        case 201:
        {
            // Windows "J" and "1" show 201 at the top; elsewhere it has row 3, or 4 when
            // cGet43Wege1MagFlag is set.
            if (key == "J") return 0;
            if (key == "1") return 0;
            return (cGet43Wege1MagFlag() ? 4 : 3);
        }
        case 202:
        {
            // In window "1" the order is 201, 202, 203, 207, 204, 208, 209 on rows 0 to 6; in
            // other windows the six after 201 return 0.
            if (key == "1") return 1;
            return 0;
        }
        case 203:
        {
            if (key == "1") return 2;
            return 0;
        }
        case 204:
        {
            if (key == "1") return 4;
            return 0;
        }
        case 207:
        {
            if (key == "1") return 3;
            return 0;
        }
        case 208:
        {
            if (key == "1") return 5;
            return 0;
        }
        case 209:
        {
            if (key == "1") return 6;
            return 0;
        }
        case 502: case 1202: case 101202:
        {
            // cGetNotGesoFlag gives row 2 to 504 and 1204, so the parameters from 502 and 1202 on
            // move down by one: 502 from 2 to 3, 503 from 3 to 4.
            return (cGetNotGesoFlag() ? 3 : 2);
        }
        case 503: case 1203: case 101203:
        {
            return (cGetNotGesoFlag() ? 4 : 3);
        }
        case 504: case 1204:
        {
            // Without the flag there is no row here and row 2 belongs to 502 or 1202, so these
            // cases must change together.
            return (cGetNotGesoFlag() ? 2 : -1);
        }
        case 505:
        {
            // Window "n" has an order of its own: 509, 507, 506, 508, 514, 515, 505 on rows 0 to
            // 6. A row changed in one of these cases must stay unique among the seven.
            if (key == "n") return 6;
            return (cGetNotGesoFlag() ? 5 : 4);
        }
        case 506:
        {
            if (key == "n") return 2;
            return (cGetNotGesoFlag() ? 6 : 5);
        }
        case 507:
        {
            if (key == "n") return 1;
            return (cGetNotGesoFlag() ? 7 : 6);
        }
        case 508:
        {
            if (key == "n") return 3;
            return (cGetNotGesoFlag() ? 8 : 7);
        }
        case 509:
        {
            if (key == "n") return 0;
            return (cGetNotGesoFlag() ? 9 : 8);
        }
        case 510:
        {
            // Without cGetSollwertNeuFlag the row is 9, plus 1 with cGetNotGesoFlag, plus 2 with
            // the controller function on card types 2 and 3, plus 2 when the fieldbus letter is
            // not 'A'. Example: letter 'B', card type 2, controller on, cGetNotGesoFlag off gives
            // 9 + 2 + 2 = 13. With cGetSollwertNeuFlag it is 12 or 14 by the letter, or 0 when
            // cGetNotGesoFlag is off: the top of sheet 3, where cSelectParPnlIndex then puts 510
            // and 511.
            return (cGetFeldbus() == 'A' ? ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 12 : 0) : (cGetNotGesoFlag() ? 12 : 11)) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 12 : 0) : (cGetNotGesoFlag() ? 10 : 9))) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 12 : 0) : (cGetNotGesoFlag() ? 10 : 9))) : ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 14 : 0) : (cGetNotGesoFlag() ? 14 : 13)) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 14 : 0) : (cGetNotGesoFlag() ? 12 : 11))) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 14 : 0) : (cGetNotGesoFlag() ? 12 : 11))));
        }
        case 511:
        {
            // Each branch is one more than the matching branch of 510, so the two expressions must
            // be edited together.
            return (cGetFeldbus() == 'A' ? ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 13 : 1) : (cGetNotGesoFlag() ? 13 : 12)) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 13 : 1) : (cGetNotGesoFlag() ? 11 : 10))) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 13 : 1) : (cGetNotGesoFlag() ? 11 : 10))) : ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 15 : 1) : (cGetNotGesoFlag() ? 15 : 14)) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 15 : 1) : (cGetNotGesoFlag() ? 13 : 12))) : (cGetSollwertNeuFlag() ? (cGetNotGesoFlag() ? 15 : 1) : (cGetNotGesoFlag() ? 13 : 12))));
        }
        case 512:
        {
            // 512 and 513 keep their rows whatever the fieldbus letter is. With 'A' they have the
            // same rows as 514 and 515 outside window "n", so the two pairs must not be shown
            // together then.
            return (cGetNotGesoFlag() ? 10 : 9);
        }
        case 513:
        {
            return (cGetNotGesoFlag() ? 11 : 10);
        }
        case 514:
        {
            if (key == "n") return 4;
            // A letter other than 'A' moves 514 two rows down, below 512 and 513: with
            // cGetNotGesoFlag from 10 to 12.
            return (cGetFeldbus() == 'A' ? (cGetNotGesoFlag() ? 10 : 9) : (cGetNotGesoFlag() ? 12 : 11));
        }
        case 515:
        {
            if (key == "n") return 5;
            return (cGetFeldbus() == 'A' ? (cGetNotGesoFlag() ? 11 : 10) : (cGetNotGesoFlag() ? 13 : 12));
        }
        case 516:
        {
            // Row 11 applies with cGetSollwertNeuFlag, or with the controller function on card
            // types 2 and 3; otherwise it is 9. A fieldbus letter other than 'A' adds 2, giving 13
            // or 11.
            return (cGetFeldbus() == 'A' ? ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? 11 : (cGetSollwertNeuFlag() ? 11 : 9)) : (cGetSollwertNeuFlag() ? 11 : 9)) : ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? 13 : (cGetSollwertNeuFlag() ? 13 : 11)) : (cGetSollwertNeuFlag() ? 13 : 11)));
        }
        case 517:
        {
            // One row below 516 in every branch.
            return (cGetFeldbus() == 'A' ? ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? 12 : (cGetSollwertNeuFlag() ? 12 : 10)) : (cGetSollwertNeuFlag() ? 12 : 10)) : ((iGetKartentyp() == 2 || iGetKartentyp() == 3) ? (cGetReglerfunktFlag() ? 14 : (cGetSollwertNeuFlag() ? 14 : 12)) : (cGetSollwertNeuFlag() ? 14 : 12)));
        }
        case 605:
        {
            // The count is capped at 3: counts of 0, 1, 2 and 3 or more give rows 1, 2, 3 and 4,
            // and 606 follows one row below.
            return 1 + std::min<int>(ucGetAnzDigEinAus(0), 3);
        }
        case 606:
        {
            return 2 + std::min<int>(ucGetAnzDigEinAus(0), 3);
        }
        case 607:
        {
            // From a count of 3 on, 606 already has row 5, so 607 moves to 7.
            return (ucGetAnzDigEinAus(0) >= 3 ? 7 : 5);
        }
        case 611: case 710: case 925: case 1811: case 10510: case 101906: case 111211:
        {
            return 10;
        }
        case 621:
        {
            // The block 621 to 633 moves down two rows with cGetTeachInFlag. Inside it the order
            // is not numerical: 624 stands above 623, and 631 to 633 come before 628 to 630.
            return (cGetTeachInFlag() ? 13 : 11);
        }
        case 622:
        {
            return (cGetTeachInFlag() ? 14 : 12);
        }
        case 623:
        {
            return (cGetTeachInFlag() ? 16 : 14);
        }
        case 624:
        {
            return (cGetTeachInFlag() ? 15 : 13);
        }
        case 625:
        {
            return (cGetTeachInFlag() ? 17 : 15);
        }
        case 626:
        {
            return (cGetTeachInFlag() ? 18 : 16);
        }
        case 627:
        {
            return (cGetTeachInFlag() ? 19 : 17);
        }
        case 628:
        {
            // With the flag off 633 has row 20 and 628 follows at 21, so a row added among 631 to
            // 633 has to push 628 to 630 down as well.
            return (cGetTeachInFlag() ? 23 : 21);
        }
        case 629:
        {
            return (cGetTeachInFlag() ? 24 : 22);
        }
        case 630:
        {
            return (cGetTeachInFlag() ? 25 : 23);
        }
        case 631:
        {
            return (cGetTeachInFlag() ? 20 : 18);
        }
        case 632:
        {
            return (cGetTeachInFlag() ? 21 : 19);
        }
        case 633:
        {
            return (cGetTeachInFlag() ? 22 : 20);
        }
        case 640:
        {
            // 641 makes the same choice plus one: a count of 1 gives rows 3 and 4, a count of 2
            // gives 6 and 7, any other count 11 and 12.
            return (ucGetAnzDigEinAus(0) == 0 ? 11 : ucGetAnzDigEinAus(0) == 1 ? 3 : ucGetAnzDigEinAus(0) == 2 ? 6 : 11);
        }
        case 641:
        {
            return (ucGetAnzDigEinAus(0) == 0 ? 12 : ucGetAnzDigEinAus(0) == 1 ? 4 : ucGetAnzDigEinAus(0) == 2 ? 7 : 12);
        }
        case 712: case 934: case 1812: case 101915: case 111212:
        {
            return 11;
        }
        case 905:
        {
            // Devices 3 and 4 place 905 and the computed rows of 906 to 919 one row higher than
            // the other devices.
            return ((iGetDevice() == 3 || iGetDevice() == 4) ? 5 : 6);
        }
        case 906:
        {
            // With cGetKlinieKorr off, 906 has the same row as 919, 7 or 6 by device; with it on,
            // 906 moves one row down and leaves that row to 919.
            return (cGetKlinieKorr() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 7 : 8) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 6 : 7));
        }
        case 907:
        {
            return (cGetKlinieKorr() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 8 : 9) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 7 : 8));
        }
        case 908:
        {
            // Counts from 9: minus 1 on devices 3 and 4, plus 1 with cGetKlinieKorr, plus 2 with
            // cGet43Wege1MagFlag. Device 3 with both flags gives 9 - 1 + 1 + 2 = 11. The two extra
            // rows are those of 917 and 918; with cGet43Wege1MagFlag off, 908 and 910 take them.
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 11 : 12) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 9 : 10)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 10 : 11) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 8 : 9)));
        }
        case 909:
        {
            // 909 stands two rows below 908, because 910 takes the row between them.
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 13 : 14) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 11 : 12)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 12 : 13) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 10 : 11)));
        }
        case 910:
        {
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 12 : 13) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 10 : 11)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 11 : 12) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 9 : 10)));
        }
        case 911:
        {
            // 911 to 914 follow as the row of 908 plus 3, 4, 5 and 6, so a changed condition must
            // be changed in all of 908 to 914.
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 14 : 15) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 12 : 13)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 13 : 14) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 11 : 12)));
        }
        case 912:
        {
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 15 : 16) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 13 : 14)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 14 : 15) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 12 : 13)));
        }
        case 913:
        {
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 16 : 17) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 14 : 15)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 15 : 16) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 13 : 14)));
        }
        case 914:
        {
            return (cGetKlinieKorr() ? (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 17 : 18) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 15 : 16)) : (cGet43Wege1MagFlag() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 16 : 17) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 14 : 15)));
        }
        case 917:
        {
            // One row below 907 in every branch, with 918 right after it.
            return (cGetKlinieKorr() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 9 : 10) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 8 : 9));
        }
        case 918:
        {
            return (cGetKlinieKorr() ? ((iGetDevice() == 3 || iGetDevice() == 4) ? 10 : 11) : ((iGetDevice() == 3 || iGetDevice() == 4) ? 9 : 10));
        }
        case 919:
        {
            return ((iGetDevice() == 3 || iGetDevice() == 4) ? 6 : 7);
        }
        case 926: case 1813: case 101907:
        {
            return 12;
        }
        case 927: case 1815: case 101908:
        {
            return 14;
        }
        case 928: case 101918:
        {
            return 16;
        }
        case 935: case 1814: case 101916:
        {
            return 13;
        }
        case 936: case 101909:
        {
            return 15;
        }
        case 937: case 101921:
        {
            return 17;
        }
        case 1001:
        {
            // Without cGetSignalLimitFlag device 2 has row 10 where devices other than 3 and 4
            // have 11; with it both have 12. On all of these 1002 stands one row below.
            return ((iGetDevice() == 3 || iGetDevice() == 4) ? 0 : (iGetDevice() == 2 ? (cGetSignalLimitFlag() ? 12 : 10) : (cGetSignalLimitFlag() ? 12 : 11)));
        }
        case 1002:
        {
            return ((iGetDevice() == 3 || iGetDevice() == 4) ? 0 : (iGetDevice() == 2 ? (cGetSignalLimitFlag() ? 13 : 11) : (cGetSignalLimitFlag() ? 13 : 12)));
        }
        case 1101:
        {
            return (cGetSignalLimitFlag() ? 12 : 10);
        }
        case 1205: case 101204:
        {
            // Row 4 is reached only when places 18 and 19 of the configuration string are both 'X'
            // and cGetNotGesoFlag is off; another letter at either place has the same effect as
            // the flag. 1206 to 1209 use the same test with 1 to 4 rows added.
            return (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 5 : 4) : 5) : 5);
        }
        case 1206: case 101205:
        {
            return (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 6 : 5) : 6) : 6);
        }
        case 1207: case 101206:
        {
            return (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 7 : 6) : 7) : 7);
        }
        case 1208: case 101207:
        {
            return (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 8 : 7) : 8) : 8);
        }
        case 1209: case 101208:
        {
            return (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 9 : 8) : 9) : 9);
        }
        case 1210: case 101209:
        {
            // A fieldbus letter other than 'A' moves 1210 two rows down, which makes room for 1212
            // and 1213 above it.
            return (cGetFeldbus() == 'A' ? (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 10 : 9) : 10) : 10) : (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 12 : 11) : 12) : 12));
        }
        case 1211: case 101210:
        {
            return (cGetFeldbus() == 'A' ? (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 11 : 10) : 11) : 11) : (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 13 : 12) : 13) : 13));
        }
        case 1212: case 101211:
        {
            // With 'A' 1212 and 1213 have no row, since 1210 and 1211 then stand on the rows these
            // two would take.
            return (cGetFeldbus() == 'A' ? -1 : (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 10 : 9) : 10) : 10));
        }
        case 1213: case 101212:
        {
            return (cGetFeldbus() == 'A' ? -1 : (konfigLetter(18) == 'X' ? (konfigLetter(19) == 'X' ? (cGetNotGesoFlag() ? 11 : 10) : 11) : 11));
        }
        case 1215: case 101214:
        {
            // From 1215 on only the fieldbus letter counts. With 'A', when 1211 is at its upper
            // row 10, row 11 therefore stays free before 1215 at 12.
            return (cGetFeldbus() == 'A' ? 12 : 14);
        }
        case 1216:
        {
            // One row below 1222 and one above 1305, all three on sheet 2 and moved by the same
            // flag.
            return (cGetStellgroesse2Flag() ? 5 : 4);
        }
        case 1217: case 101215:
        {
            return (cGetFeldbus() == 'A' ? 13 : 15);
        }
        case 1218: case 101216:
        {
            return (cGetFeldbus() == 'A' ? 14 : 16);
        }
        case 1219: case 101217:
        {
            return (cGetFeldbus() == 'A' ? 15 : 17);
        }
        case 1220: case 101218:
        {
            return (cGetFeldbus() == 'A' ? 16 : 18);
        }
        case 1221: case 101219:
        {
            return (cGetFeldbus() == 'A' ? 17 : 19);
        }
        case 1222:
        {
            return (cGetStellgroesse2Flag() ? 4 : 3);
        }
        case 1223: case 101220:
        {
            return (cGetFeldbus() == 'A' ? 18 : 20);
        }
        case 1305:
        {
            // With the flag off, 1305, 900001, 1307, 1323, 1309, 1311, 1314 and 1316 take rows 5
            // to 12 in this order.
            return (cGetStellgroesse2Flag() ? 6 : 5);
        }
        case 1306:
        {
            // The second block repeats the first eight rows lower: 1306 stands 8 below 1305,
            // 900002 below 900001, 1308 below 1307, and so on down to 1317 below 1316. A row added
            // to the first block has to move the second too.
            return (cGetStellgroesse2Flag() ? 14 : 13);
        }
        case 1307:
        {
            return (cGetStellgroesse2Flag() ? 8 : 7);
        }
        case 1308:
        {
            return (cGetStellgroesse2Flag() ? 16 : 15);
        }
        case 1309:
        {
            return (cGetStellgroesse2Flag() ? 10 : 9);
        }
        case 1310:
        {
            return (cGetStellgroesse2Flag() ? 18 : 17);
        }
        case 1311:
        {
            return (cGetStellgroesse2Flag() ? 11 : 10);
        }
        case 1312:
        {
            return (cGetStellgroesse2Flag() ? 19 : 18);
        }
        case 1314:
        {
            return (cGetStellgroesse2Flag() ? 12 : 11);
        }
        case 1315:
        {
            return (cGetStellgroesse2Flag() ? 20 : 19);
        }
        case 1316:
        {
            return (cGetStellgroesse2Flag() ? 13 : 12);
        }
        case 1317:
        {
            return (cGetStellgroesse2Flag() ? 21 : 20);
        }
        case 1318:
        {
            // 1325 has the fixed row 2, which 1318 also takes when the flag is off; with the flag
            // on 1318 moves to 3 and leaves row 2 to 1325.
            return (cGetStellgroesse2Flag() ? 3 : 2);
        }
        case 1323:
        {
            return (cGetStellgroesse2Flag() ? 9 : 8);
        }
        case 1324:
        {
            return (cGetStellgroesse2Flag() ? 17 : 16);
        }
        // These give the same -1 as the default. A parameter that is to get a row must be taken
        // out of this group first, since a second case with the same number does not compile.
        case 1901: case 1902: case 1903: case 1904: case 10001: case 10002: case 10006: case 10007:
        case 10008: case 10009: case 10010: case 10011: case 10012: case 10013: case 10014: case 10015:
        case 10018: case 10019: case 10020: case 10021: case 10022: case 10023: case 10024: case 10025:
        case 10027: case 10028: case 10029: case 10031: case 10032: case 10033: case 10034: case 10035:
        case 10036: case 10037: case 10038: case 10039: case 10040: case 10104: case 10105: case 10106:
        case 10109: case 10300: case 10301: case 10302: case 10303: case 10304: case 10305: case 10306:
        case 10307: case 10581: case 10582: case 10583: case 10584: case 10585: case 10641: case 10642:
        case 10643: case 10644: case 10645: case 10646: case 10647: case 10648: case 10850: case 10851:
        case 10852: case 10853: case 10854: case 10855: case 10856: case 10857: case 10860: case 10861:
        case 10862: case 10863: case 10864: case 10865: case 10866: case 10867: case 10870: case 10871:
        case 10872: case 10873: case 10874: case 10875: case 10876: case 10877: case 10878: case 10879:
        case 10880: case 10881: case 10882: case 10883: case 10884: case 10885: case 10886: case 10887:
        case 10888: case 10889: case 10890: case 30001: case 30002: case 30003: case 30004: case 30005:
        case 30006: case 30007: case 30008: case 30009: case 30010: case 30011: case 30012: case 30013:
        case 30014: case 30015: case 30016: case 30017: case 30018: case 30019: case 30020: case 30021:
        case 30022: case 30023: case 30024: case 31001: case 31002: case 31003: case 32001: case 32002:
        case 32003: case 32004: case 32005: case 32006: case 33010: case 200101: case 200102: case 200103:
        case 200104: case 200105: case 200106: case 200107: case 200108: case 200109:
        {
            return -1;
        }
        case 10016:
        {
            // 10003 has the fixed row 2, so 10016, 10017 and 10107 start below it at 3 when
            // cGetTempSensorFlag is set, and at 2 otherwise.
            return (cGetTempSensorFlag() ? 3 : 2);
        }
        case 10017:
        {
            return (cGetTempSensorFlag() ? 4 : 3);
        }
        case 10087:
        {
            if (key == "r") return 1;
            return 0;
        }
        case 10107:
        {
            return (cGetTempSensorFlag() ? 5 : 4);
        }
        case 10511:
        {
            // With 'A' 10511 and 10512 take rows 9 and 10, the fixed rows of 10509 and 10510; with
            // another letter they follow those two at 11 and 12.
            return (cGetFeldbus() == 'A' ? 9 : 11);
        }
        case 10512: case 111209:
        {
            return (cGetFeldbus() == 'A' ? 10 : 12);
        }
        case 10541:
        {
            // Outside window "Z" the order is 10545, 10546, 10542, 10543, 10541, starting at row 1
            // on devices 1, 3 and 4 and at row 0 on the others.
            if (key == "Z") return 0;
            return ((iGetDevice() == 1 || iGetDevice() == 3 || iGetDevice() == 4) ? 5 : 4);
        }
        case 10542:
        {
            return ((iGetDevice() == 1 || iGetDevice() == 3 || iGetDevice() == 4) ? 3 : 2);
        }
        case 10543:
        {
            return ((iGetDevice() == 1 || iGetDevice() == 3 || iGetDevice() == 4) ? 4 : 3);
        }
        case 10544:
        {
            // Device 1 needs one more row, since 10548 takes row 6 there; devices 3 and 4 give row
            // 6 to 10544, the other devices row 5.
            return ((iGetDevice() == 3 || iGetDevice() == 4) ? 6 : (iGetDevice() == 1 ? 7 : 5));
        }
        case 10545:
        {
            return ((iGetDevice() == 1 || iGetDevice() == 3 || iGetDevice() == 4) ? 1 : 0);
        }
        case 10546:
        {
            return ((iGetDevice() == 1 || iGetDevice() == 3 || iGetDevice() == 4) ? 2 : 1);
        }
        case 10548:
        {
            return (iGetDevice() == 1 ? 6 : 0);
        }
        case 33006:
        {
            // 33013 has the fixed row 5, so 33006 to 33009 start below it at 6 when cGetHART7Flag
            // is set and at 5 otherwise.
            return (cGetHART7Flag() ? 6 : 5);
        }
        case 33007:
        {
            return (cGetHART7Flag() ? 7 : 6);
        }
        case 33008:
        {
            return (cGetHART7Flag() ? 8 : 7);
        }
        case 33009:
        {
            return (cGetHART7Flag() ? 9 : 8);
        }
        case 101917:
        {
            // The last row of its group: 101921, 101919 and 101920 stand above it at 17, 18 and 19
            // although their numbers are higher.
            return 20;
        }
        case 101919:
        {
            return 18;
        }
        case 101920:
        {
            return 19;
        }
        case 111210:
        {
            // With a letter other than 'A', 111209 and 111210 stand at 12 and 13, below 111211 and
            // 111212; with 'A' they return 10 and 11, the fixed rows of those two.
            return (cGetFeldbus() == 'A' ? 11 : 13);
        }
        case 900001:
        {
            // Sits between 1305 and 1307, as 900002 does between 1306 and 1308, so its flag offset
            // must match theirs.
            return (cGetStellgroesse2Flag() ? 7 : 6);
        }
        case 900002:
        {
            return (cGetStellgroesse2Flag() ? 15 : 14);
        }
        default:
            return -1;
    }
}
}  // namespace

char cSelectParCtrlIndex(int nr, int /*reserved*/, std::string_view windowKey) {
    // The highest row is 25, so narrowing to char loses no row number.
    return static_cast<char>(rowOf(nr, windowKey));
}
