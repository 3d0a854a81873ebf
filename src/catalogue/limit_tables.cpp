// Data carried over once from the catalogue's limit and default table; edited by
// hand. The rule cells call the helpers of rule_helpers.h; the rows are checked
// against table_rows.h by the catalogue tests.
#include "catalogue/state_services.h"

#include <algorithm>

#include "catalogue/rule_helpers.h"

namespace parrules {

// Picks the minimum of nr with one switch. Stacked labels share the return below them, so a
// changed value reaches every number of that stack. A row is a fixed number, a chain of conditions
// evaluated on each call, or a call of minHand or negMax, which also receive idx. To give a number
// another value, take its label out of the old stack first: a repeated case label does not
// compile.
RV minRule(int nr, int idx)
{
    (void)idx;
    switch (nr) {
    case 101:
    case 102:
    case 103:
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
    case 120:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
    case 128:
    case 129:
    case 130:
    case 142:
    case 182:
    case 183:
    case 186:
    case 187:
    case 188:
    case 189:
    case 190:
    case 202:
    case 205:
    case 401:
    case 402:
    case 403:
    case 404:
    case 501:
    case 502:
    case 503:
    case 504:
    case 505:
    case 510:
    case 511:
    case 516:
    case 517:
    case 601:
    case 602:
    case 603:
    case 604:
    case 621:
    case 622:
    case 623:
    case 624:
    case 625:
    case 626:
    case 627:
    case 628:
    case 629:
    case 630:
    case 631:
    case 632:
    case 633:
    case 640:
    case 641:
    case 701:
    case 702:
    case 703:
    case 704:
    case 705:
    case 706:
    case 707:
    case 708:
    case 709:
    case 710:
    case 711:
    case 712:
    case 801:
    case 802:
    case 803:
    case 804:
    case 805:
    case 806:
    case 807:
    case 901:
    case 902:
    case 903:
    case 904:
    case 905:
    case 906:
    case 907:
    case 908:
    case 910:
    case 911:
    case 912:
    case 913:
    case 914:
    case 915:
    case 916:
    case 917:
    case 918:
    case 919:
    case 920:
    case 929:
    case 930:
    case 931:
    case 932:
    case 933:
    case 934:
    case 935:
    case 936:
    case 937:
    case 1001:
    case 1002:
    case 1085:
    case 1086:
    case 1087:
    case 1088:
    case 1089:
    case 1090:
    case 1091:
    case 1092:
    case 1101:
    case 1103:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1109:
    case 1110:
    case 1111:
    case 1112:
    case 1113:
    case 1114:
    case 1115:
    case 1116:
    case 1201:
    case 1202:
    case 1203:
    case 1204:
    case 1205:
    case 1214:
    case 1219:
    case 1221:
    case 1222:
    case 1223:
    case 1301:
    case 1302:
    case 1303:
    case 1304:
    case 1305:
    case 1306:
    case 1307:
    case 1308:
    case 1309:
    case 1310:
    case 1311:
    case 1312:
    case 1313:
    case 1314:
    case 1315:
    case 1316:
    case 1317:
    case 1318:
    case 1323:
    case 1324:
    case 1325:
    case 1401:
    case 1402:
    case 1403:
    case 1405:
    case 1406:
    case 1407:
    case 1408:
    case 1409:
    case 1410:
    case 1411:
    case 1412:
    case 1414:
    case 1415:
    case 1416:
    case 1417:
    case 1419:
    case 1501:
    case 1601:
    case 1602:
    case 1603:
    case 1604:
    case 1605:
    case 1606:
    case 1607:
    case 1608:
    case 1615:
    case 1616:
    case 1617:
    case 1701:
    case 1702:
    case 1703:
    case 1704:
    case 1705:
    case 1706:
    case 1707:
    case 1801:
    case 1802:
    case 1803:
    case 1804:
    case 1805:
    case 1806:
    case 1807:
    case 1808:
    case 1809:
    case 1810:
    case 1811:
    case 1812:
    case 1813:
    case 1814:
    case 1815:
    case 1820:
    case 1902:
    case 1903:
    case 1904:
    case 2005:
    case 2006:
    case 2007:
    case 10110:
    case 10111:
    case 10112:
    case 10113:
    case 10114:
    case 10115:
    case 10116:
    case 10117:
    case 10200:
    case 10202:
    case 10204:
    case 10206:
    case 10300:
    case 10301:
    case 10302:
    case 10303:
    case 10304:
    case 10305:
    case 10306:
    case 10307:
    case 10501:
    case 10502:
    case 10503:
    case 10504:
    case 10549:
    case 10584:
    case 10586:
    case 10800:
    case 10801:
    case 10802:
    case 10803:
    case 10810:
    case 10811:
    case 10812:
    case 10813:
    case 10814:
    case 10815:
    case 10816:
    case 10818:
    case 10819:
    case 10901:
    case 10902:
    case 10903:
    case 10904:
    case 10911:
    case 10914:
    case 10915:
    case 11545:
    case 30002:
    case 30007:
    case 30012:
    case 30013:
    case 30014:
    case 30015:
    case 30016:
    case 30017:
    case 30018:
    case 30019:
    case 30020:
    case 30021:
    case 30022:
    case 30023:
    case 31001:
    case 31003:
    case 32001:
    case 32002:
    case 32003:
    case 32004:
    case 32005:
    case 32006:
    case 33001:
    case 33002:
    case 33003:
    case 33004:
    case 33010:
    case 33011:
    case 33012:
    case 100003:
    case 100105:
    case 100106:
    case 101201:
    case 101202:
    case 101203:
    case 101204:
    case 101213:
    case 101217:
    case 101219:
    case 101220:
    case 101908:
    case 101909:
    case 101918:
    case 101919:
    case 101920:
    case 101921:
    case 111201:
    case 111202:
    case 111203:
    case 111204:
    case 200102:
    case 200103:
    case 200107:
    case 200109:
    case 210027:
    case 210030:
    case 210031:
    case 210032:
    case 210033:
    case 210034:
        // Zero is a limit in its own right here, unlike a number without a label, which ends in
        // NONE(). The selectors that the condition chains below compare, such as 501, 801, 1201,
        // 1411 and 2005, are in this stack, so their choices count from 0.
        return LV(0.0, 0);
    case 140:
    case 141:
        // With the maximum of 100 and the defaults 90 for 140 and 80 for 141, both start inside 40
        // to 100.
        return LV(40.0, 0);
    case 185:
    case 1210:
    case 1211:
    case 1215:
    case 101209:
    case 101210:
    case 101214:
    case 111209:
    case 111210:
        // Mirrors the 15000.0 that maxRule returns for the same numbers. Change both ends together
        // to keep the range symmetric.
        return LV(-15000.0, 0);
    case 201:
        // The same flag widens both ends: -8 to 9 when it is set, 0 to 6 when it is not. maxRule
        // holds the other half.
        return ((cGetReglerfunktFlag() != 0) ? LV(-8.0, 0) : LV(0.0, 0));
    case 203:
    case 204:
    case 207:
    case 208:
    case 209:
    case 1220:
    case 11543:
    case 11544:
    case 30001:
    case 30024:
    case 31002:
    case 33007:
    case 33008:
    case 101218:
    case 210025:
        // These start at 1, so a stored 0 is below the range. For 203, 204 and 207 to 209 the
        // maximum is 2, which leaves the two choices 1 and 2.
        return LV(1.0, 0);
    case 206:
    case 605:
    case 606:
    case 607:
    case 608:
    case 609:
    case 610:
    case 611:
    case 1901:
    case 210028:
    case 210029:
        // RF() is asked first and overrides Pi(801). Without it, Pi(801) == 0 closes the negative
        // side and every other value opens it to -100. Together with maxRule that gives -15000 to
        // 15000, 0 to 100 or -100 to 100.
        return (RF() ? LV(-15000.0, 7) : ((Pi(801) == 0) ? LV(0.0, 0) : LV(-100.0, 0)));
    case 506:
    case 507:
    case 508:
    case 509:
        // Pi(501) selects the branch before anything else is looked at. For 0 the lower end is
        // Lmin() * F(11522) if RF() holds, if Pi(801) is 2, or if Pi(801) is 0 and fam() is 3 or
        // 4; otherwise it is 0. For 1 it goes to Lmin() * F(11523) only with the bipolar current
        // flag set and either Pi(801) == 2 or RF(). For 3 it is a fixed 5.0. The same expression
        // is written out again in rows 1413 and 1418, which do not follow a change made here.
        return ((Pi(501) == 0) ? (RF() ? LV(Lmin() * F(11522), 0) : ((Pi(801) == 0) ? ((fam() == 3 || fam() == 4) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)) : ((Pi(801) == 2) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)))) : ((Pi(501) == 1) ? ((cGetBipolarStromEingFlag() != 0) ? ((Pi(801) == 2) ? LV(Lmin() * F(11523), 0) : (RF() ? LV(Lmin() * F(11523), 0) : LV(0.0, 0))) : LV(0.0, 0)) : ((Pi(501) == 3) ? LV(5.0, 0) : LV(0.0, 0))));
    case 512:
    case 513:
    case 1212:
    case 1213:
    case 10509:
    case 10510:
    case 101211:
    case 101212:
    case 111211:
    case 111212:
        // The bare Lmin() without a factor, paired with the bare Lmax() that maxRule returns for
        // the same ten numbers.
        return LV(Lmin(), 0);
    case 514:
    case 515:
        // Asks for 1 or 2 by name, unlike the row of 206 and 605, which takes every value but 0.
        // With RF() false and Pi(801) == 3 this row gives 0 and that one gives -100, so the two
        // cannot be merged.
        return (RF() ? LV(-15000.0, 0) : ((Pi(801) == 1 || Pi(801) == 2) ? LV(-100.0, 0) : LV(0.0, 0)));
    case 909:
        // Together with the maximum of 500 and the default of 80 the range is 4 to 500.
        return LV(4.0, 0);
    case 921:
        // 921 to 928 take their minimum from minHand, while 920 has the fixed 0 of the first
        // stack. At the upper end it is shifted by one: 920 to 927 go to maxHand and 928 stops at
        // 100.
        return minHand(nr, idx);
    case 922:
        return minHand(nr, idx);
    case 923:
        return minHand(nr, idx);
    case 924:
        return minHand(nr, idx);
    case 925:
        return minHand(nr, idx);
    case 926:
        return minHand(nr, idx);
    case 927:
        return minHand(nr, idx);
    case 928:
        return minHand(nr, idx);
    case 1003:
        // The limit readers in int_limits.cpp and limit_checks.cpp take one byte for 1003 and
        // 1102, so a minimum or maximum of these two has to fit in 0 to 255.
        return minHand(nr, idx);
    case 1102:
        return minHand(nr, idx);
    case 1206:
    case 1207:
    case 1208:
    case 1209:
        // The rows for 10505, 101205 and 111205 have the same form with their own selector. 3 and
        // 4 start at 5.0, 0 starts at Lmin() * F(11522), and the remaining values start at 0.
        return ((Pi(1201) == 3 || Pi(1201) == 4) ? LV(5.0, 0) : ((Pi(1201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)));
    case 1216:
    case 1217:
    case 101215:
        // A small positive bound keeps 0 out of the range. The defaults, 100 for 1216 and 0.005
        // for 1217 and 101215, lie above it.
        return LV(0.001, 0);
    case 1218:
    case 101216:
        // The range is 8 to 25 and the default of 24 sits close to its upper end.
        return LV(8.0, 0);
    case 1319:
    case 1320:
    case 1321:
    case 1322:
        // The negative side is needed by the defaults: 1321 starts at -2 and 1322 at -5.
        return LV(-15000.0, 3);
    case 1404:
    case 1614:
        // Mirrors the maximum of 2 in maxRule, so both numbers run from -2 to 2.
        return LV(-2.0, 0);
    case 1413:
        // Pi(1411) names the signal whose range is borrowed: 0 repeats the row of 206, 1 is a
        // fixed -15000, 2 repeats the row of 506, 3 that of 10505, 4 that of 1206 and 5 that of
        // 101205. Other values have no limit row and return NONE(). The branches are copies and
        // not calls, so a change in one of those rows has to be made here too.
        return ((Pi(1411) == 0) ? (RF() ? LV(-15000.0, 7) : ((Pi(801) == 0) ? LV(0.0, 0) : LV(-100.0, 0))) : ((Pi(1411) == 1) ? LV(-15000.0, 7) : ((Pi(1411) == 2) ? ((Pi(501) == 0) ? (RF() ? LV(Lmin() * F(11522), 0) : ((Pi(801) == 0) ? ((fam() == 3 || fam() == 4) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)) : ((Pi(801) == 2) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)))) : ((Pi(501) == 1) ? ((cGetBipolarStromEingFlag() != 0) ? ((Pi(801) == 2) ? LV(Lmin() * F(11523), 0) : (RF() ? LV(Lmin() * F(11523), 0) : LV(0.0, 0))) : LV(0.0, 0)) : ((Pi(501) == 3) ? LV(5.0, 0) : LV(0.0, 0)))) : ((Pi(1411) == 3) ? ((Pi(10501) == 3 || Pi(10501) == 4) ? LV(5.0, 0) : ((Pi(10501) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : ((Pi(1411) == 4) ? ((Pi(1201) == 3 || Pi(1201) == 4) ? LV(5.0, 0) : ((Pi(1201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : ((Pi(1411) == 5) ? ((Pi(101201) == 3 || Pi(101201) == 4) ? LV(5.0, 0) : ((Pi(101201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : NONE()))))));
    case 1418:
        // The expression of 1413 with 1416 as the selector in place of 1411. Keep the two alike
        // when a branch changes.
        return ((Pi(1416) == 0) ? (RF() ? LV(-15000.0, 7) : ((Pi(801) == 0) ? LV(0.0, 0) : LV(-100.0, 0))) : ((Pi(1416) == 1) ? LV(-15000.0, 7) : ((Pi(1416) == 2) ? ((Pi(501) == 0) ? (RF() ? LV(Lmin() * F(11522), 0) : ((Pi(801) == 0) ? ((fam() == 3 || fam() == 4) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)) : ((Pi(801) == 2) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)))) : ((Pi(501) == 1) ? ((cGetBipolarStromEingFlag() != 0) ? ((Pi(801) == 2) ? LV(Lmin() * F(11523), 0) : (RF() ? LV(Lmin() * F(11523), 0) : LV(0.0, 0))) : LV(0.0, 0)) : ((Pi(501) == 3) ? LV(5.0, 0) : LV(0.0, 0)))) : ((Pi(1416) == 3) ? ((Pi(10501) == 3 || Pi(10501) == 4) ? LV(5.0, 0) : ((Pi(10501) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : ((Pi(1416) == 4) ? ((Pi(1201) == 3 || Pi(1201) == 4) ? LV(5.0, 0) : ((Pi(1201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : ((Pi(1416) == 5) ? ((Pi(101201) == 3 || Pi(101201) == 4) ? LV(5.0, 0) : ((Pi(101201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0))) : NONE()))))));
    case 1502:
    case 1503:
    case 1504:
    case 1505:
    case 1506:
    case 1507:
    case 1508:
    case 1509:
    case 1520:
        // Just inside the lowest finite double. The digits are cut and not rounded up:
        // -1.7977e+308 would already be beyond what a double holds.
        return LV(-1.79769e+308, 0);
    case 1609:
    case 210026:
        return LV(-100.0, 0);
    case 1610:
    case 1611:
    case 1612:
    case 1613:
        // The negated form of the maximum in maxRule. Should F(11549) equal the default row 2047.0
        // / Lmax(), the product is 2047 and the range is -2047 to 2047.
        return LV(-(Lmax() * F(11549)), 0);
    case 2001:
    case 2002:
        // AOI() switches both ends together: here the lower end moves to 0, and in maxRule the
        // factor changes from 11550 to 11556.
        return (AOI() ? LV(0.0, 0) : LV(Lmin() * F(11550), 0));
    case 2003:
    case 2004:
        // Pi(2005) decides the scale: 0 gives -100, 1 depends on RF() and Pi(801), 4 is left to
        // negMax, 5 gives the negated Lmax() * F(11549), and what remains, such as 2 and 3, gives
        // -15000. maxRule tests the same values in the same order, so a new choice of 2005 needs a
        // branch in both.
        return ((Pi(2005) == 0) ? LV(-100.0, 0) : ((Pi(2005) == 1) ? (RF() ? LV(-15000.0, 0) : ((Pi(801) == 0) ? LV(0.0, 0) : LV(-100.0, 0))) : ((Pi(2005) == 4) ? negMax(nr, idx) : ((Pi(2005) == 5) ? LV(-(Lmax() * F(11549)), 0) : LV(-15000.0, 0)))));
    case 10201:
    case 10203:
    case 10205:
    case 10207:
        // The default is also 3, so these start at the lowest value of their range, 3 to 6.
        return LV(3.0, 0);
    case 10505:
    case 10506:
    case 10507:
    case 10508:
        // The form of the 1206 row, with 10501 as the selector.
        return ((Pi(10501) == 3 || Pi(10501) == 4) ? LV(5.0, 0) : ((Pi(10501) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)));
    case 10511:
    case 10512:
        // Pi(516) is tested ahead of RF(): at 4 or 5 the range is 0 to 100 even where RF() would
        // otherwise give -15000 to 15000. The maximum of 516 reaches 4 and 5 only with the flags
        // tested in its maxRule row.
        return ((Pi(516) == 4 || Pi(516) == 5) ? LV(0.0, 0) : (RF() ? LV(-15000.0, 0) : LV(-100.0, 0)));
    case 10641:
        return minHand(nr, idx);
    case 10642:
        return minHand(nr, idx);
    case 10643:
        return minHand(nr, idx);
    case 10804:
        return LV(180.0, 0);
    case 10805:
        return LV(0.1, 0);
    case 10905:
    case 11521:
    case 11522:
    case 11523:
    case 11524:
    case 11525:
    case 11526:
    case 11527:
    case 11529:
    case 11530:
    case 11531:
    case 11532:
    case 11533:
    case 11534:
    case 11536:
    case 11537:
    case 11538:
    case 11539:
    case 11540:
    case 11541:
    case 11542:
    case 11546:
    case 11549:
    case 11550:
    case 11554:
    case 11555:
    case 11556:
        // Just above zero, so that a stored 0 is out of range while the small defaults still pass.
        // The smallest of the 11522 defaults, 10.0 / 16777215.0, is about 5.96e-7 and thus far
        // above 1e-10.
        return LV(1e-10, 0);
    case 10912:
        return LV(-20.0, 0);
    case 10913:
        return LV(0.5, 0);
    case 11528:
    case 11535:
    case 11547:
    case 11551:
    case 11552:
    case 11553:
        // Unlike the neighbouring numbers from 11521 to 11556 these may be negative or 0. Their
        // range is -10000 to 10000.
        return LV(-10000.0, 0);
    case 30003:
    case 30004:
    case 30005:
    case 30006:
        return LV(1280.0, 0);
    case 30008:
    case 30009:
    case 30010:
    case 30011:
        // Shares the upper end 16777215 with 30003 to 30006 but starts higher than their 1280,
        // hence a stack of its own.
        return LV(2097152.0, 0);
    case 33009:
        return LV(1900.0, 0);
    case 101205:
    case 101206:
    case 101207:
    case 101208:
        // The form of the 1206 row, with 101201 as the selector.
        return ((Pi(101201) == 3 || Pi(101201) == 4) ? LV(5.0, 0) : ((Pi(101201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)));
    case 101901:
    case 101902:
    case 101903:
    case 101904:
    case 101905:
    case 101906:
    case 101907:
        return LV(-15000.0, 8);
    case 111205:
    case 111206:
    case 111207:
    case 111208:
        // The form of the 1206 row, with 111201 as the selector.
        return ((Pi(111201) == 3 || Pi(111201) == 4) ? LV(5.0, 0) : ((Pi(111201) == 0) ? LV(Lmin() * F(11522), 0) : LV(0.0, 0)));
    case 200101:
        // The lowest signed 32-bit integer, which a double holds exactly. With the maximum of
        // 2147483647 the number may use the whole signed range.
        return LV(-2147483648.0, 0);
    case 200104:
        return minHand(nr, idx);
    case 200105:
        return minHand(nr, idx);
    case 200106:
        // Moves with Pd(11543). At 4, the default of 11543, the minimum is 0.004; at its maximum
        // of 1000 it is 1, still below the upper end of 60.
        return LV(0.001 * Pd(11543), 0);
    case 200108:
        return LV(-999999.0, 0);
    case 200112:
        // As for 200106 but with a larger share: 4 gives 1 and 1000 gives 250, both below the
        // maximum of 15000.
        return LV(0.25 * Pd(11543), 0);
    default:
        // Reached by numbers without a minimum row, for instance the text parameters 10087 and
        // 33005, which have just a default.
        return NONE();
    }
}

// Picks the maximum of nr in the same way as minRule picks the minimum, but the numbers are
// stacked differently, because equal maxima do not imply equal minima. A new parameter therefore
// needs its label placed in each switch separately, and a condition used at one end usually has
// its counterpart at the other.
RV maxRule(int nr, int idx)
{
    (void)idx;
    switch (nr) {
    case 101:
    case 102:
        return LV(8.0, 0);
    case 103:
        // Without the flag a stored controller number above 4 is out of range.
        return ((cGetAlleReglerFreiFlag() != 0) ? LV(8.0, 0) : LV(4.0, 0));
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
    case 203:
    case 204:
    case 207:
    case 208:
    case 209:
    case 803:
    case 1304:
    case 1401:
    case 1404:
    case 1407:
    case 1410:
    case 1415:
    case 1614:
    case 10110:
    case 10111:
    case 10112:
    case 10113:
    case 10114:
    case 10115:
    case 10116:
    case 10117:
    case 100003:
        // For most of these the range starts at 0 or 1, but 1404 and 1614 have a minimum of -2.
        return LV(2.0, 0);
    case 120:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
    case 128:
    case 129:
    case 1002:
    case 1820:
    case 10805:
        return LV(3.0, 0);
    // The telegram and J1939 entry of every active channel: the store keeps
    // eight, and an entry past this maximum would be taken for entry 0.
    case 31001:
    case 32001:
        // Entries count from 0, so eight active channels give 7 and one gives 0. The floor of 0
        // matters when no channel is active: without it the maximum would be -1, below the minimum
        // and the default, which are both 0.
        return LV(static_cast<double>(std::max(0, cGetAnzAktKanaele() - 1)), 0);
    case 130:
    case 202:
    case 205:
    case 504:
    case 505:
    case 510:
    case 804:
    case 908:
    case 915:
    case 916:
    case 919:
    case 1204:
    case 1205:
    case 1219:
    case 1222:
    case 1313:
    case 1318:
    case 1325:
    case 1412:
    case 1417:
    case 1602:
    case 2007:
    case 10200:
    case 10202:
    case 10204:
    case 10206:
    case 10504:
    case 10581:
    case 10586:
    case 100105:
    case 100106:
    case 101204:
    case 101217:
    case 111204:
        // With the minimum of 0 from the first stack of minRule, numbers such as 130 or 504 are
        // left with the values 0 and 1.
        return LV(1.0, 0);
    case 140:
    case 141:
    case 928:
    case 929:
    case 930:
    case 931:
    case 932:
    case 933:
    case 934:
    case 935:
    case 936:
    case 937:
    case 1608:
    case 1609:
    case 10803:
    case 210026:
        // The lower ends differ: 140 and 141 start at 40, 1609 and 210026 at -100, and 928 asks
        // minHand.
        return LV(100.0, 0);
    case 142:
    case 511:
        return LV(50.0, 0);
    case 182:
    case 1092:
    case 10201:
    case 10203:
    case 10205:
    case 10207:
    case 11545:
    case 200102:
        return LV(6.0, 0);
    case 183:
    case 1088:
    case 1090:
    case 1091:
        return LV(49.0, 0);
    case 185:
    case 1210:
    case 1211:
    case 1215:
    case 1216:
    case 10810:
    case 10811:
    case 10812:
    case 10813:
    case 101209:
    case 101210:
    case 101214:
    case 111209:
    case 111210:
    case 200112:
        // For 185, 1210, 1211 and 1215 the lower end is -15000. 1216 shares the maximum but starts
        // at 0.001, and 200112 starts at a value that depends on 11543.
        return LV(15000.0, 0);
    case 186:
    case 187:
    case 188:
        return LV(1500000.0, 0);
    case 189:
    case 1303:
    case 200106:
        return LV(60.0, 0);
    case 190:
    case 402:
    case 404:
    case 502:
    case 503:
    case 517:
    case 602:
    case 603:
    case 604:
    case 621:
    case 622:
    case 623:
    case 624:
    case 625:
    case 626:
    case 627:
    case 628:
    case 629:
    case 630:
    case 640:
    case 641:
    case 702:
    case 802:
    case 806:
    case 807:
    case 901:
    case 902:
    case 904:
    case 905:
    case 1001:
    case 1089:
    case 1101:
    case 1103:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1109:
    case 1110:
    case 1111:
    case 1112:
    case 1113:
    case 1114:
    case 1115:
    case 1116:
    case 1202:
    case 1203:
    case 1214:
    case 1223:
    case 1702:
    case 1703:
    case 1704:
    case 1705:
    case 2006:
    case 10502:
    case 10503:
    case 10800:
    case 10802:
    case 10903:
    case 10904:
    case 30013:
    case 30016:
    case 30020:
    case 30023:
    case 31002:
    case 33003:
    case 101202:
    case 101203:
    case 101213:
    case 101220:
    case 101919:
    case 111202:
    case 111203:
    case 210030:
    case 210031:
        // Has to stay at 255 for the input and solenoid numbers. The checks in hardware_checks.cpp
        // store 255 as "not used" in 502, 10502, 1202, 101202, 901 and 902, and a lower maximum
        // would put that marker out of range.
        return LV(255.0, 0);
    case 201:
        // The upper half of the pair described at the minimum of 201; the flag has to be tested
        // the same way in both.
        return ((cGetReglerfunktFlag() != 0) ? LV(9.0, 0) : LV(6.0, 0));
    case 206:
    case 605:
    case 606:
    case 607:
    case 608:
    case 609:
    case 610:
    case 611:
    case 1901:
    case 210028:
    case 210029:
        // The second argument differs between the two branches, 7 and 1, so the choice is more
        // than a change of the number.
        return (RF() ? LV(15000.0, 7) : LV(100.0, 1));
    case 401:
    case 403:
    case 631:
    case 632:
    case 633:
    case 701:
    case 903:
    case 1701:
        // The flag adds the choice 3. The defaults of these numbers do not go above 2, so they fit
        // with or without it.
        return ((cGetInvDigEinFlag() != 0) ? LV(3.0, 0) : LV(2.0, 0));
    case 501:
    case 10501:
    case 30002:
    case 30007:
    case 111201:
    case 210032:
        // Limits the selectors 501, 10501 and 111201 to 0 to 4, the values their dependent maxima
        // tell apart.
        return LV(4.0, 0);
    case 506:
    case 507:
    case 508:
    case 509:
        // Pi(501) picks the scale, and for 0 and 1 the bus matters too. With bus() == 'E' the
        // maximum is a fixed 10 or 20 unless Pi(502) is 2 or 3. For example 'E', Pi(501) == 1 and
        // Pi(502) == 0 give 20, while Pi(502) == 2 gives Lmax() * F(11523), the same as on the
        // other buses. The value 2 has a plain 1.0, and 3 and 4 use the factors 11524 and 11525.
        // Everything else takes the last branch, the one meant for 0.
        return ((Pi(501) == 1) ? ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(501) == 2) ? LV(1.0, 0) : ((Pi(501) == 3) ? LV(Lmax() * F(11524), 0) : ((Pi(501) == 4) ? LV(Lmax() * F(11525), 0) : ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0))))));
    case 512:
    case 513:
    case 1212:
    case 1213:
    case 10509:
    case 10510:
    case 101211:
    case 101212:
    case 111211:
    case 111212:
        return LV(Lmax(), 0);
    case 514:
    case 515:
        return (RF() ? LV(15000.0, 0) : LV(100.0, 0));
    case 516:
        // Tested from the highest value down, so with both flags set the result is 5. Swapping the
        // tests would cut it to 4.
        return ((cGetExtStellFlag() != 0) ? LV(5.0, 0) : ((cGetExtGeschwFlag() != 0) ? LV(4.0, 0) : LV(3.0, 0)));
    case 601:
        // The first condition that holds wins, and they run from 4 down to 1. On bus 'B' or 'C'
        // the result is thus at least 3, whether or not the profile generator flag is set.
        return ((cGetTeachInFlag() != 0) ? LV(4.0, 0) : ((bus() == 'B' || bus() == 'C') ? LV(3.0, 0) : ((cGetProfGenFlag() != 0) ? LV(2.0, 0) : LV(1.0, 0))));
    case 703:
    case 704:
    case 705:
    case 706:
    case 909:
    case 1903:
        // 909 is the one number of this stack whose minimum is not 0 but 4.
        return LV(500.0, 0);
    case 707:
    case 708:
    case 709:
    case 710:
    case 711:
    case 712:
    case 1706:
    case 1707:
    case 1904:
        return LV(100.0 * Lmax() * F(11528), 0);
    case 801:
        // Falls to 0 in one situation: neither of the first two flags is set, the module has one
        // parameter channel, and it is not the case that Pi(804) is 1 with the 4/3-way flag set.
        // Minimum and maximum are then both 0, which ties 801 to that value. Many rows here read
        // Pi(801), so a change of this limit also decides which of their branches can occur.
        return ((cGetAlleKanaeleFreiFlag() != 0) ? LV(3.0, 0) : ((cGetOpenCloseFlag() != 0) ? LV(3.0, 0) : ((static_cast<int>(cGetAnzParamKanaele()) == 1) ? ((Pi(804) == 1) ? ((cGet43Wege1MagFlag() != 0) ? LV(3.0, 0) : LV(0.0, 0)) : LV(0.0, 0)) : LV(3.0, 0))));
    case 805:
        return LV(9.0, 0);
    case 906:
    case 907:
    case 210027:
        // cGetKomFlag is tested first so that it overrides the high current flag: with both set
        // the result is the product and not 5000. That is why the first and the last branch have
        // the same expression, and both need the same change.
        return ((cGetKomFlag() != 0) ? LV(MS(0.98 * Lmax() * F(11521), 0.98 * Lmax() * F(11531)), 0) : ((cGetHochStromFlag() != 0) ? LV(5000.0, 0) : LV(MS(0.98 * Lmax() * F(11521), 0.98 * Lmax() * F(11531)), 0)));
    case 910:
        return LV(MS(400.0, 20.0), 0);
    case 911:
    case 912:
    case 914:
        // Should F(11531) equal its default row 100.0 / Lmax(), the product is 100, which is also
        // the default of 911 and 914.
        return LV(Lmax() * F(11531), 0);
    case 913:
        return LV(2000.0, 0);
    case 917:
    case 918:
        return ((cGetKomFlag() != 0) ? LV(MS(Lmax() * F(11521), Lmax() * F(11531)), 0) : ((cGetHochStromFlag() != 0) ? LV(5000.0, 0) : LV(MS(Lmax() * F(11521), Lmax() * F(11531)), 0)));
    // The same order of flags as for 906 and 907 but without the factor 0.98. The four limits
    // belong together: cTextMagStrom43Wege1mag wants 917 < 918 < 906 < 907.
    case 920:
        return maxHand(nr, idx);
    case 921:
        return maxHand(nr, idx);
    case 922:
        return maxHand(nr, idx);
    case 923:
        return maxHand(nr, idx);
    case 924:
        return maxHand(nr, idx);
    case 925:
        return maxHand(nr, idx);
    case 926:
        return maxHand(nr, idx);
    case 927:
        return maxHand(nr, idx);
    case 1003:
        return maxHand(nr, idx);
    case 1085:
        return LV(15000.0, 5);
    case 1086:
    case 1087:
    case 200101:
        // The highest signed 32-bit integer. 1086 and 1087 start at 0, 200101 at the lowest
        // negative one.
        return LV(2147483647.0, 0);
    case 1102:
        return maxHand(nr, idx);
    case 1201:
        return ((cGetLPHFlag() != 0) ? LV(4.0, 0) : LV(7.0, 0));
    case 1206:
    case 1207:
    case 1208:
    case 1209:
        // Follows the 506 row for 0, 1, 3 and 4, with Pi(1202) deciding on bus 'E'. It differs at
        // 2, which gives the bare Lmax() instead of 1.0, and at the end, where values from 5 on
        // use the factor 11553.
        return ((Pi(1201) == 0) ? ((bus() == 'E') ? ((Pi(1202) == 2 || Pi(1202) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0)) : ((Pi(1201) == 1) ? ((bus() == 'E') ? ((Pi(1202) == 2 || Pi(1202) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(1201) == 2) ? LV(Lmax(), 0) : ((Pi(1201) == 3) ? LV(Lmax() * F(11524), 0) : ((Pi(1201) == 4) ? LV(Lmax() * F(11525), 0) : LV(Lmax() * F(11553), 0))))));
    case 1217:
    case 101215:
        return LV(0.5, 0);
    case 1218:
    case 1305:
    case 1306:
    case 1603:
    case 101216:
    case 101908:
        return LV(25.0, 0);
    case 1220:
    case 101218:
        return LV(5000000.0, 0);
    case 1221:
    case 101219:
        return ((cGetLPHFlag() != 0) ? LV(7.0, 0) : ((cGetIstwertEnhAuswahlFlag() != 0) ? LV(6.0, 0) : LV(2.0, 0)));
    case 1301:
    case 210025:
        return LV(16.0, 0);
    case 1302:
    case 1307:
    case 1308:
    case 1314:
    case 1315:
    case 1316:
    case 1317:
    case 1601:
    case 1604:
    case 1607:
    case 10901:
    case 10902:
        return LV(10.0, 0);
    case 1309:
    case 1310:
    case 1311:
    case 1312:
    case 1319:
    case 1320:
    case 1321:
    case 1322:
    case 1402:
    case 1405:
    case 1408:
        // The lower ends are not alike: 1319 to 1322 reach down to -15000, the others in this
        // stack stop at 0.
        return LV(15000.0, 3);
    case 1323:
    case 1324:
        return LV(3.3, 0);
    case 1403:
    case 1406:
    case 1409:
    case 1414:
    case 1419:
    case 1616:
    case 10819:
    case 10905:
    case 11521:
    case 11522:
    case 11523:
    case 11524:
    case 11525:
    case 11526:
    case 11527:
    case 11528:
    case 11529:
    case 11530:
    case 11531:
    case 11532:
    case 11533:
    case 11534:
    case 11535:
    case 11536:
    case 11537:
    case 11538:
    case 11539:
    case 11540:
    case 11541:
    case 11542:
    case 11546:
    case 11547:
    case 11549:
    case 11550:
    case 11551:
    case 11552:
    case 11553:
    case 11554:
    case 11555:
    case 11556:
    case 101909:
    case 101921:
        // The upper end for the whole 115xx group listed here. The lower end splits it into
        // numbers that have to be positive, from 1e-10, and those that may go down to -10000.
        return LV(10000.0, 0);
    case 1411:
    case 1416:
        // Without the flag just 0 and 1 are in range, so the longer branches of 1413 and 1418 for
        // 2 and above need the flag.
        return ((cGetSignalLimitEnhSigTypFlag() != 0) ? LV(5.0, 0) : LV(1.0, 0));
    case 1413:
        // Pi(1411) == 1 gives a fixed 15000, and 2 looks further at Pi(501), the bus and Pi(502),
        // as the 506 row does. The remaining values end in the RF() choice between 15000 and 100.
        return ((Pi(1411) == 1) ? LV(15000.0, 7) : ((Pi(1411) == 2) ? ((Pi(501) == 1) ? ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(501) == 2) ? LV(1.0, 0) : ((Pi(501) == 3) ? LV(Lmax() * F(11524), 0) : ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0))))) : (RF() ? LV(15000.0, 7) : LV(100.0, 1))));
    case 1418:
        // The expression of 1413 with 1416 as the selector. A change belongs in both.
        return ((Pi(1416) == 1) ? LV(15000.0, 7) : ((Pi(1416) == 2) ? ((Pi(501) == 1) ? ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(501) == 2) ? LV(1.0, 0) : ((Pi(501) == 3) ? LV(Lmax() * F(11524), 0) : ((bus() == 'E') ? ((Pi(502) == 2 || Pi(502) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0))))) : (RF() ? LV(15000.0, 7) : LV(100.0, 1))));
    case 1501:
        return maxHand(nr, idx);
    case 1502:
    case 1503:
    case 1504:
    case 1505:
    case 1506:
    case 1507:
    case 1508:
    case 1509:
    case 1520:
        return LV(7.79769e+307, 0);
    case 1605:
    case 1606:
    case 1610:
    case 1611:
    case 1612:
    case 1613:
    case 1615:
        // 1610 to 1613 have the negated product as their minimum, while 1605, 1606 and 1615 start
        // at 0.
        return LV(Lmax() * F(11549), 0);
    case 1617:
        return LV(MS(0.98 * Lmax() * F(11521), 0.98 * Lmax() * F(11531)), 0);
    case 1801:
    case 1802:
    case 1803:
    case 1804:
    case 1805:
    case 1806:
    case 1807:
    case 1808:
    case 1809:
    case 1810:
    case 1811:
    case 1812:
    case 1813:
    case 1814:
    case 1815:
        return LV(22.0, 0);
    case 1902:
        // A tenth of what the 206 row gives in either branch: 1500 against 15000 and 10 against
        // 100.
        return (RF() ? LV(1500.0, 7) : LV(10.0, 1));
    case 2001:
    case 2002:
        // Both branches scale Lmax() and differ in the factor. The AOI() test has to match the one
        // in minRule, or the two ends would belong to different scales.
        return (AOI() ? LV(Lmax() * F(11556), 0) : LV(Lmax() * F(11550), 0));
    case 2003:
    case 2004:
        // Uses the order of the minimum row. At Pi(2005) == 4 the expression of 906 and 907 is
        // copied in, including its flags, so a change of those current limits has to be repeated
        // here.
        return ((Pi(2005) == 0) ? LV(100.0, 0) : ((Pi(2005) == 1) ? (RF() ? LV(15000.0, 0) : LV(100.0, 0)) : ((Pi(2005) == 4) ? ((cGetKomFlag() != 0) ? LV(MS(0.98 * Lmax() * F(11521), 0.98 * Lmax() * F(11531)), 0) : ((cGetHochStromFlag() != 0) ? LV(5000.0, 0) : LV(MS(0.98 * Lmax() * F(11521), 0.98 * Lmax() * F(11531)), 0))) : ((Pi(2005) == 5) ? LV(Lmax() * F(11549), 0) : LV(15000.0, 0)))));
    case 2005:
        // The value 5 needs the flag. It selects the Lmax() * F(11549) branch of 2003 and 2004.
        return ((cGetLVDTFlag() != 0) ? LV(5.0, 0) : LV(4.0, 0));
    case 10300:
    case 10301:
    case 10302:
    case 10303:
    case 10304:
    case 10305:
    case 10306:
    case 10307:
    case 10914:
    case 30012:
    case 30015:
    case 30018:
    case 30021:
    case 32002:
    case 32003:
    case 32004:
        // Needs all 32 bits. Read into a signed integer, as readLimit in int_limits.cpp does, the
        // same bits are -1, so withinLimits can compare such a maximum correctly only when
        // isUnsigned is set.
        return LV(4294967295.0, 0);
    case 10505:
    case 10506:
    case 10507:
    case 10508:
        // The 506 row with 10501 as the selector and 10502 for the bus 'E' test.
        return ((Pi(10501) == 1) ? ((bus() == 'E') ? ((Pi(10502) == 2 || Pi(10502) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(10501) == 2) ? LV(1.0, 0) : ((Pi(10501) == 3) ? LV(Lmax() * F(11524), 0) : ((Pi(10501) == 4) ? LV(Lmax() * F(11525), 0) : ((bus() == 'E') ? ((Pi(10502) == 2 || Pi(10502) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0))))));
    case 10511:
    case 10512:
        // The upper half of the minimum row: Pi(516) is asked ahead of RF() there too, and the two
        // have to stay in step.
        return ((Pi(516) == 4 || Pi(516) == 5) ? LV(100.0, 0) : (RF() ? LV(15000.0, 0) : LV(100.0, 0)));
    case 10549:
    case 30014:
    case 30017:
    case 30019:
    case 30022:
    case 33011:
    case 33012:
        return LV(65535.0, 0);
    case 10584:
        // On bus 'A' the maximum equals the minimum of 0, so the value is fixed. The default of 0
        // is inside the range on every bus.
        return ((bus() == 'A') ? LV(0.0, 0) : ((bus() == 'B') ? LV(12000000.0, 0) : ((bus() == 'E') ? LV(1200.0, 0) : LV(10000000.0, 0))));
    case 10641:
        return maxHand(nr, idx);
    case 10642:
        return maxHand(nr, idx);
    case 10643:
        return maxHand(nr, idx);
    case 10801:
    case 10912:
        return LV(20.0, 0);
    case 10804:
        return LV(36000.0, 0);
    case 10814:
    case 10815:
    case 10816:
        return LV(90.0, 0);
    case 10817:
        return LV(30.0, 0);
    case 10818:
        return LV(180.0, 0);
    case 10911:
    case 10915:
        return LV(47.0, 0);
    case 10913:
        // With the minimum of 0.5 the range lies evenly around the default of 1.
        return LV(1.5, 0);
    case 11543:
        return LV(1000.0, 0);
    case 11544:
        return LV(250.0, 0);
    case 30001:
    case 30024:
        // When fam() is 3 or 4 the maximum meets the minimum of 1 and leaves one value. The
        // default is 1 and so fits each case.
        return ((fam() == 2 || fam() == 5) ? LV(8.0, 0) : ((fam() == 3 || fam() == 4) ? LV(1.0, 0) : LV(4.0, 0)));
    case 30003:
    case 30004:
    case 30005:
    case 30006:
    case 30008:
    case 30009:
    case 30010:
    case 30011:
    case 33004:
        return LV(16777215.0, 0);
    case 31003:
    case 32006:
        return LV(7.0, 0);
    case 32005:
        return LV(253.0, 0);
    case 33001:
    case 33010:
        // Minimum, maximum and default are all 0, which makes 33001 and 33010 constants.
        return LV(0.0, 0);
    case 33002:
        return LV(254.0, 0);
    case 33007:
        return LV(31.0, 0);
    case 33008:
        return LV(12.0, 0);
    case 33009:
        return LV(2155.0, 0);
    case 101201:
        return ((cGetLPHFlag() != 0) ? LV(7.0, 0) : LV(4.0, 0));
    case 101205:
    case 101206:
    case 101207:
    case 101208:
        // The 1206 row with 101201 as the selector and 101202 for the bus 'E' test.
        return ((Pi(101201) == 0) ? ((bus() == 'E') ? ((Pi(101202) == 2 || Pi(101202) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0)) : ((Pi(101201) == 1) ? ((bus() == 'E') ? ((Pi(101202) == 2 || Pi(101202) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(101201) == 2) ? LV(Lmax(), 0) : ((Pi(101201) == 3) ? LV(Lmax() * F(11524), 0) : ((Pi(101201) == 4) ? LV(Lmax() * F(11525), 0) : LV(Lmax() * F(11553), 0))))));
    case 101901:
    case 101902:
    case 101903:
    case 101904:
    case 101905:
    case 101906:
    case 101907:
        return LV(15000.0, 8);
    case 101918:
        // Should F(11531) equal its default row 100.0 / Lmax(), this gives 10000.
        return LV(100.0 * Lmax() * F(11531), 0);
    case 101920:
        return LV(99.99, 1);
    case 111205:
    case 111206:
    case 111207:
    case 111208:
        // Ends differently from the 1206 row: there is no branch with factor 11553, and values
        // other than 1 to 4 are treated like 0. The selector 111201 stops at 4.
        return ((Pi(111201) == 1) ? ((bus() == 'E') ? ((Pi(111202) == 2 || Pi(111202) == 3) ? LV(Lmax() * F(11523), 0) : LV(20.0, 0)) : LV(Lmax() * F(11523), 0)) : ((Pi(111201) == 2) ? LV(Lmax(), 0) : ((Pi(111201) == 3) ? LV(Lmax() * F(11524), 0) : ((Pi(111201) == 4) ? LV(Lmax() * F(11525), 0) : ((bus() == 'E') ? ((Pi(111202) == 2 || Pi(111202) == 3) ? LV(Lmax() * F(11522), 0) : LV(10.0, 0)) : LV(Lmax() * F(11522), 0))))));
    case 200103:
        return LV(242.0, 0);
    case 200104:
        return maxHand(nr, idx);
    case 200105:
        return maxHand(nr, idx);
    case 200107:
        return LV(5.0, 0);
    case 200108:
        return LV(999999.0, 0);
    case 200109:
        return ((cGetSigAufzEnhFlag() != 0) ? LV(3.0, 0) : LV(1.0, 0));
    case 210033:
        return LV(365.0, 0);
    case 210034:
        return LV(158.0, 0);
    default:
        // Reached by numbers without a maximum row, such as 301, 10087 or 33013.
        return NONE();
    }
}

// Picks the default of nr. Unlike the two limit switches it also has rows that return text through
// TXT, and rows for numbers without limits. Nothing here compares a default with its range, so
// after a change check the value against the rows for the same number in minRule and maxRule,
// including each of their conditions.
RV defRule(int nr, int idx)
{
    (void)idx;
    switch (nr) {
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
    case 120:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
    case 128:
    case 129:
    case 203:
    case 204:
    case 207:
    case 208:
    case 209:
    case 631:
    case 632:
    case 633:
    case 1401:
    case 1404:
    case 1802:
    case 10110:
    case 10111:
    case 10112:
    case 10113:
    case 10114:
    case 10115:
    case 10116:
    case 10117:
    case 10901:
    case 10902:
    case 11529:
    case 30002:
    case 210025:
    case 210032:
        return LV(2.0, 0);
    case 130:
    case 182:
    case 183:
    case 189:
    case 205:
    case 501:
    case 504:
    case 505:
    case 510:
    case 511:
    case 512:
    case 514:
    case 516:
    case 601:
    case 703:
    case 704:
    case 705:
    case 706:
    case 804:
    case 805:
    case 905:
    case 912:
    case 913:
    case 915:
    case 916:
    case 919:
    case 1002:
    case 1086:
    case 1087:
    case 1088:
    case 1201:
    case 1204:
    case 1205:
    case 1210:
    case 1212:
    case 1215:
    case 1222:
    case 1302:
    case 1303:
    case 1304:
    case 1311:
    case 1312:
    case 1314:
    case 1315:
    case 1316:
    case 1317:
    case 1325:
    case 1407:
    case 1410:
    case 1411:
    case 1412:
    case 1415:
    case 1416:
    case 1417:
    case 1501:
    case 1504:
    case 1505:
    case 1506:
    case 1507:
    case 1508:
    case 1509:
    case 1520:
    case 1602:
    case 1609:
    case 1614:
    case 1701:
    case 1820:
    case 1901:
    case 1903:
    case 2003:
    case 2005:
    case 2007:
    case 10200:
    case 10202:
    case 10204:
    case 10206:
    case 10501:
    case 10509:
    case 10511:
    case 10582:
    case 10583:
    case 10584:
    case 10585:
    case 10911:
    case 10912:
    case 10914:
    case 10915:
    case 11546:
    case 30014:
    case 30017:
    case 30019:
    case 30020:
    case 30022:
    case 31001:
    case 31003:
    case 32001:
    case 32006:
    case 33001:
    case 33010:
    case 101204:
    case 101209:
    case 101211:
    case 101214:
    case 101217:
    case 111201:
    case 111204:
    case 111209:
    case 111211:
    case 200102:
    case 200105:
    case 200107:
    case 200108:
    case 210026:
    case 210028:
    case 210029:
    case 210033:
        // A number whose second argument is not 0 cannot join this stack even if its value is 0.
        // The rows of 185, 186, 187 and 1085 stay apart for that reason.
        return LV(0.0, 0);
    case 140:
    case 928:
    case 937:
        // 920 to 928 rise in steps of ten from 10 to 90, and 929 to 937 repeat the same nine
        // values. The steps are spread over several stacks, so a new value for one should still
        // lie between its neighbours.
        return LV(90.0, 0);
    case 141:
    case 909:
    case 927:
    case 936:
        return LV(80.0, 0);
    case 142:
    case 920:
    case 929:
    case 1402:
    case 1405:
    case 1408:
    case 1810:
    case 2002:
    case 200104:
        return LV(10.0, 0);
    case 185:
        return LV(0.0, 2);
    case 186:
        return LV(0.0, 3);
    case 187:
    case 188:
    case 1610:
    case 1611:
        // Zero again, but with 4 as the second argument, where 185 has 2 and 186 has 3.
        return LV(0.0, 4);
    case 190:
    case 402:
    case 404:
    case 517:
    case 602:
    case 603:
    case 604:
    case 621:
    case 622:
    case 623:
    case 624:
    case 625:
    case 626:
    case 627:
    case 628:
    case 629:
    case 630:
    case 640:
    case 641:
    case 702:
    case 802:
    case 806:
    case 807:
    case 904:
    case 1001:
    case 1089:
    case 1101:
    case 1103:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1109:
    case 1110:
    case 1111:
    case 1112:
    case 1113:
    case 1114:
    case 1115:
    case 1116:
    case 1202:
    case 1203:
    case 1214:
    case 1223:
    case 1702:
    case 1703:
    case 1704:
    case 1705:
    case 2006:
    case 10502:
    case 10503:
    case 30013:
    case 30016:
    case 101202:
    case 101203:
    case 101213:
    case 101220:
    case 111202:
    case 111203:
    case 210030:
    case 210031:
        // For the input numbers this is the "not used" marker: psPruefeAnaEinSigTyp passes over an
        // input of 255, so a set with these defaults yields no finding for them.
        return LV(255.0, 0);
    case 201:
        return defHand(nr, idx);
    case 202:
    case 701:
    case 803:
    case 903:
    case 908:
    case 1313:
    case 1318:
    case 1601:
    case 1801:
    case 1902:
    case 10581:
    case 10586:
    case 10913:
    case 11534:
    case 11542:
    case 11553:
    case 11554:
    case 11555:
    case 30001:
    case 30007:
    case 30024:
    case 32005:
    case 33007:
    case 33008:
    case 100105:
    case 100106:
    case 200101:
    case 200109:
        return LV(1.0, 0);
    case 206:
        return defHand(nr, idx);
    case 301:
        return defHand(nr, idx);
    case 302:
        return defHand(nr, idx);
    case 401:
        // Gives 0 when fam() is 1 or 2, 1 when it is 3 or 4, and 2 for the rest. The largest, 2,
        // is still allowed without the inverted input flag.
        return ((fam() == 1 || fam() == 2) ? LV(0.0, 0) : ((fam() == 3 || fam() == 4) ? LV(1.0, 0) : LV(2.0, 0)));
    case 403:
        return ((fam() == 0) ? LV(2.0, 0) : LV(0.0, 0));
    case 502:
        // When fam() is 3 or 4 the input 0 is assigned from the start; for the others it begins as
        // 255, not used.
        return ((fam() == 3 || fam() == 4) ? LV(0.0, 0) : LV(255.0, 0));
    case 503:
        // fam() == 3 has no default at all, which is not the same as 255: code asking for one has
        // to cope with NONE().
        return ((fam() == 3) ? NONE() : ((fam() == 4) ? LV(0.0, 0) : LV(255.0, 0)));
    case 506:
        return defHand(nr, idx);
    case 507:
        return defHand(nr, idx);
    case 508:
        return defHand(nr, idx);
    case 509:
        return defHand(nr, idx);
    case 513:
    case 1213:
    case 10510:
    case 101212:
    case 111212:
        // The matching maximum is the bare Lmax(), so the default is in range as long as Lmax() is
        // at least 16384.
        return LV(16384.0, 0);
    case 515:
    case 1211:
    case 1216:
    case 10512:
    case 101210:
    case 111210:
    case 210034:
        return LV(100.0, 0);
    case 605:
    case 606:
    case 607:
    case 608:
    case 609:
    case 610:
    case 611:
        return defHand(nr, idx);
    case 707:
    case 708:
    case 709:
    case 710:
    case 711:
    case 712:
        return defHand(nr, idx);
    case 801:
        return defHand(nr, idx);
    case 901:
        // Read together with 902: when fam() is 5, side A starts on output 0 and side B on output
        // 1; when it is 3 or 4, side B stays at 255. psMagnetZuordnungBereinigen goes back to the
        // defaults of these two and turns an output the module lacks into 255.
        return ((fam() == 3 || fam() == 4 || fam() == 5) ? LV(0.0, 0) : LV(255.0, 0));
    case 902:
        return ((fam() == 5) ? LV(1.0, 0) : LV(255.0, 0));
    case 906:
        // setzeStromGrenzenZurueck writes the defaults of 906, 907, 917 and 918 together. They
        // have to satisfy 917 < 918 < 906 < 907, or a reset would leave an order that the next
        // test rejects.
        return defHand(nr, idx);
    case 907:
        return defHand(nr, idx);
    case 910:
        return defHand(nr, idx);
    case 911:
    case 914:
        return LV(100.0, 1);
    case 917:
        return defHand(nr, idx);
    case 918:
        return defHand(nr, idx);
    case 921:
    case 930:
        return LV(20.0, 0);
    case 922:
    case 931:
        return LV(30.0, 0);
    case 923:
    case 932:
        return LV(40.0, 0);
    case 924:
    case 933:
    case 1403:
    case 1406:
    case 1409:
    case 1414:
    case 1419:
        return LV(50.0, 0);
    case 925:
    case 934:
        return LV(60.0, 0);
    case 926:
    case 935:
        return LV(70.0, 0);
    case 1003:
        // These values do not all fit in one byte: 1087 and 65535 are larger than 255. The
        // one-byte reading of 1003 in wLeseGrenze therefore applies to its minimum and maximum and
        // leaves the default out.
        return ((fam() == 0) ? LV(1087.0, 0) : ((fam() == 2) ? LV(0.0, 0) : ((fam() == 5) ? LV(65535.0, 0) : LV(63.0, 0))));
    case 1085:
        return LV(0.0, 5);
    case 1091:
        return LV(49.0, 0);
    case 1092:
    case 1806:
        return LV(6.0, 0);
    case 1102:
        return defHand(nr, idx);
    case 1206:
        return defHand(nr, idx);
    case 1207:
    case 1612:
    case 101206:
    case 111206:
        // nr is handed on because the stack serves four numbers; the result can differ between
        // them although the expression is shared.
        return LV(Lmax() * Fself_of(nr), 0);
    case 1208:
        return defHand(nr, idx);
    case 1209:
        return defHand(nr, idx);
    case 1217:
    case 101215:
        return LV(0.005, 0);
    case 1218:
    case 101216:
        return LV(24.0, 0);
    case 1220:
    case 1305:
    case 1306:
    case 1805:
    case 101218:
        return LV(5.0, 0);
    case 1221:
        return defHand(nr, idx);
    case 1301:
        return defHand(nr, idx);
    case 1307:
    case 1308:
    case 1323:
    case 1324:
    case 11536:
    case 11537:
        return LV(0.1, 0);
    case 1309:
    case 1310:
    case 1319:
        return LV(5.0, 3);
    case 1320:
        return LV(2.0, 3);
    case 1321:
        return LV(-2.0, 3);
    case 1322:
        // 1319 to 1322 descend as 5, 2, -2, -5, symmetric about 0 and with the same second
        // argument. Keep that order when one of them changes.
        return LV(-5.0, 3);
    case 1413:
        return defHand(nr, idx);
    case 1418:
        return defHand(nr, idx);
    case 1502:
    case 1503:
        // Differs from 1504 to 1509 and 1520, which share the limits but start at 0.
        return LV(-128.0, 0);
    case 1603:
        return LV(0.6, 0);
    case 1604:
        return LV(0.03, 0);
    case 1605:
        return LV(1500.0, 4);
    case 1606:
        return LV(2.0, 4);
    case 1607:
        return LV(0.012, 0);
    case 1608:
        return LV(0.2, 0);
    case 1613:
        // The negated form of the 1612 default, so 1612 and 1613 start on opposite sides of 0. The
        // factor 1.0 does not change the value.
        return LV(-(1.0 * Lmax() * Fself_of(nr)), 0);
    case 1615:
        return LV(10.0, 4);
    case 1616:
        return LV(1000.0, 0);
    case 1617:
        // Has the same 0.98 share of Lmax() as the maximum of 1617, so a change of that share
        // belongs in both rows.
        return LV(0.98 * Lmax() * Fself_of(nr), 0);
    case 1706:
        return defHand(nr, idx);
    case 1707:
        return defHand(nr, idx);
    case 1803:
    case 10201:
    case 10203:
    case 10205:
    case 10207:
    case 200103:
        return LV(3.0, 0);
    case 1804:
    case 11543:
        return LV(4.0, 0);
    case 1807:
        return LV(7.0, 0);
    case 1808:
        return LV(8.0, 0);
    case 1809:
        return LV(9.0, 0);
    case 1811:
        return LV(11.0, 0);
    case 1812:
    case 30023:
        return LV(12.0, 0);
    case 1813:
        // Out of step with its neighbours: 1801 to 1812 default to 1 to 12 in order, then come 15,
        // 13 and 14 for 1813, 1814 and 1815. Each value from 1 to 15 occurs once, so changing one
        // alone would create a duplicate.
        return LV(15.0, 0);
    case 1814:
        return LV(13.0, 0);
    case 1815:
        return LV(14.0, 0);
    case 1904:
        return defHand(nr, idx);
    case 2001:
        return LV(-10.0, 0);
    case 2004:
        return defHand(nr, idx);
    case 10087:
        // A text default, chosen by fam(). Values outside 0 to 5 have no text and return NONE().
        return ((fam() == 0) ? TXT("Kelvarin ZT4") : ((fam() == 1) ? TXT("Kelvarin RLQ") : ((fam() == 2) ? TXT("Kelvarin HX5") : ((fam() == 3) ? TXT("Kelvarin GN6") : ((fam() == 4) ? TXT("Kelvarin BZF") : ((fam() == 5) ? TXT("Kelvarin QRN") : NONE()))))));
    case 10300:
    case 10301:
    case 10302:
    case 10303:
    case 10304:
    case 10305:
    case 10306:
    case 10307:
        // Below the minimum of 0 as a signed number. Taken as an unsigned 32-bit number its bits
        // read 4294967071, which is inside the maximum of 4294967295.
        return LV(-225.0, 0);
    case 10505:
        return defHand(nr, idx);
    case 10506:
        return defHand(nr, idx);
    case 10507:
        return defHand(nr, idx);
    case 10508:
        return defHand(nr, idx);
    case 10641:
        return defHand(nr, idx);
    case 10642:
        return defHand(nr, idx);
    case 10643:
        return TXT("noname");
    case 10644:
    case 10645:
    case 10646:
    case 10647:
    case 10648:
        return defHand(nr, idx);
    case 10903:
    case 10904:
        return LV(16.0, 0);
    case 10905:
        // Works out to exactly 1/256, that is 0.00390625.
        return LV((15.75 / 4032.0), 0);
    case 11521:
        return defHand(nr, idx);
    case 11522:
        // The quotients show the scale: at fam() == 2, 65535 times the default is 10, and at 3 or
        // 4 it takes 4032 to reach 10. The last branch serves 0, 5 and unlisted values. Writing
        // the operands as 10.0 and 4032.0 matters, since an integer division would give 0.
        return ((fam() == 3 || fam() == 4) ? LV((10.0 / 4032.0), 0) : ((fam() == 1) ? LV(0.00031243324658146497, 0) : ((fam() == 2) ? LV((10.0 / 65535.0), 0) : LV((10.0 / 16777215.0), 0))));
    case 11523:
        return defHand(nr, idx);
    case 11524:
        // The constant equals 5000 / 4095. The other branch divides by the current Lmax(), so that
        // Lmax() times the default is 5000.
        return ((fam() == 3 || fam() == 4) ? LV(1.221001221001221, 0) : LV((5000.0 / Lmax()), 0));
    case 11525:
    case 11531:
        // Lmax() times this default is 100 whatever Lmax() is, provided it is not 0.
        return LV((100.0 / Lmax()), 0);
    case 11526:
        return LV(0.04, 0);
    case 11527:
        // The last branch, 40.0 / 4095.0, is about 0.00977 and covers 3, 4 and unlisted values.
        // All five results lie between the limits 1e-10 and 10000.
        return ((fam() == 0) ? LV(2.450406701054684e-06, 0) : ((fam() == 1) ? LV(0.0012546464449304225, 0) : ((fam() == 2) ? LV(0.0006243838974328484, 0) : ((fam() == 5) ? LV((40.0 / 16777215.0), 0) : LV((40.0 / 4095.0), 0)))));
    case 11528:
        return defHand(nr, idx);
    case 11530:
        return defHand(nr, idx);
    case 11532:
        return LV(0.25, 0);
    case 11533:
        return LV((200.0 / Lmax()), 0);
    case 11535:
        return defHand(nr, idx);
    case 11538:
    case 11539:
    case 11540:
    case 11541:
        return LV(0.001, 0);
    case 11544:
        return LV(250.0, 0);
    case 11545:
        // Each of the three results is within 0 to 6; the 6 when fam() is 5 is the maximum itself.
        return ((fam() == 3 || fam() == 4) ? LV(2.0, 0) : ((fam() == 5) ? LV(6.0, 0) : LV(4.0, 0)));
    case 11547:
        return defHand(nr, idx);
    case 11549:
        // Makes Lmax() times the factor 2047, the size of the range of 1610 to 1613 as long as the
        // factor keeps its default.
        return LV((2047.0 / Lmax()), 0);
    case 11550:
        // Makes Lmax() times the factor 10, which matches the default of 10 for 2002.
        return LV((10.0 / Lmax()), 0);
    case 11551:
        return defHand(nr, idx);
    case 11552:
        return defHand(nr, idx);
    case 11556:
        // Follows the pattern of 11522 but reaches 20 instead of 10: 32767 times the value for
        // fam() == 1 is 20. The last branch covers 3, 4 and unlisted values.
        return ((fam() == 0) ? LV(1.2592531288886794e-06, 0) : ((fam() == 1) ? LV((20.0 / 32767.0), 0) : ((fam() == 2) ? LV((20.0 / 65535.0), 0) : ((fam() == 5) ? LV((20.0 / 16777215.0), 0) : LV((20.0 / 4095.0), 0)))));
    case 30003:
        return defHand(nr, idx);
    case 30004:
        return defHand(nr, idx);
    case 30005:
    case 30006:
        return defHand(nr, idx);
    case 30008:
    case 30009:
    case 30010:
    case 30011:
        return defHand(nr, idx);
    case 30012:
        return defHand(nr, idx);
    case 30015:
        return defHand(nr, idx);
    case 30018:
        return LV(128.0, 0);
    case 30021:
        return LV(129.0, 0);
    case 31002:
        return ((bus() == 'B') ? LV(3.0, 0) : LV(0.0, 0));
    case 32002:
        return defHand(nr, idx);
    case 32003:
        return defHand(nr, idx);
    case 32004:
        return LV(50176.0, 0);
    case 33002:
        return LV(254.0, 0);
    case 33003:
        // card() matters only when fam() is 0: 1 and 3 give 130, other cards 131. For every other
        // fam() the result is 128.
        return ((fam() == 0) ? ((card() == 1 || card() == 3) ? LV(130.0, 0) : LV(131.0, 0)) : LV(128.0, 0));
    case 33004:
        // The default is the maximum itself, so any larger value would be out of range.
        return LV(16777215.0, 0);
    case 33005:
        return ((fam() == 0) ? TXT("KVRZT4") : ((fam() == 1) ? TXT("KVRRLQ") : ((fam() == 2) ? TXT("KVRHX5") : ((fam() == 3) ? TXT("KVRGN6") : ((fam() == 4) ? TXT("KVRBZF") : ((fam() == 5) ? TXT("KVR") : NONE()))))));
    case 33006:
        return TXT("KVR Electronic");
    case 33009:
        return LV(2013.0, 0);
    case 33011:
        return LV(24835.0, 0);
    case 33012:
        // Nested like 33003, but here cards 2 and 3 have their own value and other cards give 0.
        // All results are below the maximum of 65535.
        return ((fam() == 0) ? ((card() == 2) ? LV(58352.0, 0) : ((card() == 3) ? LV(58353.0, 0) : LV(0.0, 0))) : LV(128.0, 0));
    case 33013:
        return ((fam() == 0) ? ((card() == 1) ? TXT("Kelvarin AG - ZT435") : ((card() == 2) ? TXT("Kelvarin AG - ZT433") : ((card() == 3) ? TXT("Kelvarin AG - ZT436") : TXT("Kelvarin AG - ZT430")))) : ((fam() == 1) ? ((card() == 2) ? TXT("Kelvarin AG - RLQ33") : TXT("Kelvarin AG - RLQ30")) : ((fam() == 2) ? ((card() == 1) ? TXT("Kelvarin AG - HX535") : ((card() == 2) ? TXT("Kelvarin AG - ZT433") : ((card() == 3) ? TXT("Kelvarin AG - ZT436") : TXT("Kelvarin AG - ZT430")))) : ((fam() == 3) ? TXT("Kelvarin AG - GN630") : ((fam() == 4) ? TXT("Kelvarin AG - BZF30") : ((fam() == 5) ? TXT("Kelvarin AG") : NONE()))))));
    case 100001:
        return TXT("clear");
    case 101201:
        // This default also decides which range 101205 to 101208 start with, because their limits
        // branch on Pi(101201): 0 leads to the factor 11522 and 1 to a minimum of 0.
        return ((fam() == 5) ? LV(1.0, 0) : LV(0.0, 0));
    case 101205:
        return defHand(nr, idx);
    case 101207:
        return defHand(nr, idx);
    case 101208:
        return defHand(nr, idx);
    case 101219:
        return defHand(nr, idx);
    case 101918:
        return defHand(nr, idx);
    case 111205:
        return defHand(nr, idx);
    case 111207:
        return defHand(nr, idx);
    case 111208:
        return defHand(nr, idx);
    case 200106:
        // The minimum of 200106 moves with 11543, so what defHand returns has to stay above 0.001
        // * Pd(11543) and not exceed 60.
        return defHand(nr, idx);
    case 210027:
        return defHand(nr, idx);
    default:
        // Having limits does not imply having a default: 10804 is limited to 180 to 36000 but has
        // no row in this switch and ends here.
        return NONE();
    }
}

}  // namespace parrules
