// Data carried over once from the parameter catalogue tables; edited by hand. Its
// counts are checked by static_assert and by the catalogue tests.
#pragma once
#include "catalogue/param_ids.h"

#include <array>
#include <cstdint>

namespace parstore_detail {

// Tells which of the three pools holds a value and so how wide its slot is: text bytes, 32-bit
// ints or doubles. None marks a number that keeps its row in kStorage but has no slot, such as
// 10101 or 900000. Its type code is 0, the same as a text's, so only this class tells the two
// apart. None has to stay first: it is the zero value, and elements of kStorage left without an
// initialiser are zero-filled, which then reads as no storage and not as a text at offset 0.
enum class StoreClass : std::uint8_t { None, Text, Int, Double };

// How the slot of a value is chosen.
enum class Select : std::uint8_t {
    // The address is the offset alone. Parameter 10001 sits at int 935, so index 0 and index 7
    // both reach int 935; as a ByIndex row, index 7 would land on int 942, inside the slots of
    // 10019 (940 to 947). The selector parameters 30001, 31001, 32001 and 33001 have to be Single,
    // because the slot of the values they govern is looked up through them and they cannot depend
    // on their own value. Rows of class None carry Single too, with 0 slots, so test the class
    // before relying on there being one slot.
    Single,        // one slot, the caller's index is ignored
    // Slot and index are the same number, so a value sits at offset + index for ints and doubles
    // and at offset + index * textLen for texts. Parameter 202 starts at int 33, so its index 3 is
    // int 36; text 302 starts at byte 80 with 6 bytes a slot, so its index 3 begins at byte 98.
    // The bound matters because the next parameter follows directly: index 8 of 202 would be int
    // 41, the first slot of 203. The bound differs by row (202 has 8 slots, 200103 has 6, 200105
    // has 7), so take it from the row.
    ByIndex,       // one slot per index 0..slots-1
    // Unlike Single, the index still has a range to keep; unlike ByIndex, it does not move the
    // address. Parameter 10093 has its one slot at int 960 and accepts 8 indices: 0 and 7 both
    // reach int 960, while 8 lies outside the range. Parameter 10585 accepts only 0 and 1. A value
    // stored through one index is read back through every other accepted one, so a loop that
    // stores a different value per index keeps just the last. The bound is taken from accept,
    // since slots is 1 here and would admit index 0 only.
    SingleIndexed, // one slot shared by the indices 0..accept-1
    // The slot comes from stored data, so the same parameter number means a different value after
    // 30001 changes. With 30001 at 3, parameter 30002 is int 1065 + 3 = 1068 and 30013 is double
    // 1437 + 3 = 1440. Set 30001 before reading or storing such a value. These rows have 9 slots,
    // so the number runs from 0 to 8 and is used without subtracting one; 9 would turn 30002 into
    // int 1074, the first slot of 30003. Only 30002 to 30017 work this way: 30018 to 30024 are
    // Single and stay the same for every PDO.
    ByPdo,         // slot = current PDO number (parameter 30001)
    // Used by one row, 31002, with 8 slots from int 1178 to 1185. With 31001 at 5 the value is int
    // 1183; a telegram number of 8 would be int 1186, which belongs to 31003. The selector 31001
    // lies just before the block, at int 1177, so a negative number would reach the selector
    // itself or the values before it. In kMasterList 31001 stands directly before 31002, so a pass
    // that stores values in list order sets the telegram before the value that depends on it.
    // 31003 is Single and does not follow the telegram.
    ByTelegram,    // slot = current Profibus telegram (parameter 31001)
    // One entry is spread over both number pools, and 32001 picks the same slot in each of its
    // four parameters. With 32001 at 2 they are doubles 1478 (32002) and 1486 (32003) and ints
    // 1190 (32004) and 1198 (32005). Changing 32001 therefore switches all four at once, and code
    // that copies an entry has to hold 32001 steady until all four are done. There are 8 slots, so
    // the entry number runs from 0 to 7. 32006 is Single and is shared by all entries.
    ByJ1939,       // slot = current J1939 entry (parameter 32001)
    // The rows that use it have a single slot, so 0 is the only entry number that stays inside
    // them: with 33001 at 1, parameter 33002 would be int 1207, which is the slot of 33003. Room
    // for a second entry takes more than a larger slots value. The offsets of the parameters that
    // follow, or of these rows themselves, have to move as well, in the int pool and in the text
    // pool (33005, 33006 and 33013), and the pool sizes have to grow with them. 33010 is Single
    // and does not depend on the entry.
    ByHart,        // slot = current HART entry (parameter 33001)
};

// Rows with this bit are 10549, 20586 to 20598, 100004 to 100007 and 100101 to 100104. The bit
// hides the value and does not free its place: 20586 keeps int 1059 whichever generation is
// current, so offsets and pool sizes are the same in both and switching moves nothing. Since the
// answer for such a number depends on the current generation, an address or a "no storage" result
// found under one generation must not be kept for use under the other. The neighbours 100105 and
// 100106 lack the bit and have storage in both.
inline constexpr std::uint8_t kQvlv2Only = 1;     // storage only with the second protocol generation
// The start value is a property of the row and not of a range in the pool, so it has to be applied
// descriptor by descriptor. Parameter 11527 at double 1376 starts at 1.0, while 11528, which takes
// doubles 1377 to 1384, does not carry the bit, and 11529 at 1385 carries it again. Every row with
// the bit is a Double with one slot that no other row shares, so writing 1.0 at its offset is
// enough and disturbs no other parameter. The same has to happen whenever the store is put back to
// its start values.
inline constexpr std::uint8_t kInitOne = 2;       // starts at 1.0
// Carried by 10549 alone, together with kQvlv2Only. The slot is still a full 32-bit int at int
// 1019 and the type code is 2, as for many plain integers, so neither the type nor the class
// reveals the narrower range; only this bit does. The valid values are 0 to 65535. Taken as an
// unsigned 16-bit value, -1 becomes 65535 and 65537 becomes 1, so code that compares or shows the
// value has to work with the 16-bit form and not with a sign-extended int.
inline constexpr std::uint8_t kLow16 = 4;         // holds an unsigned 16-bit value
// Changes which pool the offset counts in. Rows 100004 to 100007 are of class Int but have offset
// 1492, which is beyond the 1348 slots of the int pool, so the bit must be tested before the pool
// is chosen by class. Double 1492 is also the slot of 900001, so five parameters share this one
// place. An int covers only part of a double's bytes: a store through one view changes what the
// other reads, and 5 stored as an int does not read as 5.0 through 900001. The four int views
// always read the same number.
inline constexpr std::uint8_t kInDoublePool = 8;  // integer view of a value that shares a double slot
// Rows with this bit are 20597, 20598, 200110, 200111 and 900003. Each still reserves 100 bytes in
// textLen, so the size of the buffer does not show that the length is unlisted, and the bit has to
// be looked at separately. A store of "ABC" leaves "A". Keep the two meanings apart when editing:
// textLen fixes how much of the pool the row occupies and where the next text may start, while
// this bit limits what a store writes there. Clearing the bit changes what is stored but moves no
// offset.
inline constexpr std::uint8_t kLenUnlisted = 16;  // text without a listed length: stores keep one character

// One row of kStorage: all that is needed to turn a parameter number and an index into an address.
// The class (with kInDoublePool) picks the pool, sel picks the slot number, slots or accept bounds
// it, and offset plus the slot gives the place. Rows are filled by position, so changing the order
// of the fields silently changes the meaning of many rows, because neighbouring small integers
// convert into each other. For example {2, Int, SingleIndexed, 1, 8, 0, 0, 960} reads as type 2,
// one slot, 8 accepted indices, no flags, no text length, int 960.
struct StorageDesc {
    // This is the code handed to callers together with an untyped address, so it decides how they
    // read the bytes. In the rows below 0 goes with Text, the codes 1, 2, 4, 10, 15 and 16 go with
    // Int, and 3, 5, 12 and 13 go with Double. A new row has to keep to that pairing, or a caller
    // would treat an int slot as a double or the reverse. None rows also hold 0, so the code on
    // its own does not prove that a text exists. Codes above 255 do not fit the field.
    std::uint8_t type;   // value type code
    // Has to agree with the class that iGetParamTypeClass gives for the type code, except in None
    // rows, where there is no value to read. The class is stored as well as the type because the
    // type alone cannot express "no storage". None rows are not just placeholders that nobody
    // meets: 900000 and 900002 stand in kMasterList, so a walk over that list comes across
    // parameters without an address and has to be ready for a null pointer.
    StoreClass cls;
    // Decides which number is compared with which bound. ByIndex checks the caller's index against
    // slots, SingleIndexed checks it against accept, Single checks nothing, and the four selector
    // modes take the slot from another parameter that has to stay below slots. Changing the mode
    // of a row usually means changing slots as well, and with it the room taken in the pool:
    // turning a Single row into ByIndex without moving its offset would make its index 1 the slot
    // of whichever parameter comes next.
    Select sel;
    // Number of separate places the row owns, and so the upper bound for ByIndex and the selector
    // modes. It also sets the room used in the pool: offset + slots is the first free int or
    // double after the row, and offset + slots * textLen the first free byte after a text. Text
    // 301 has 8 slots of 10 bytes from byte 0 and ends at 80, where 302 starts. The value is 0 for
    // None, 1 for Single and SingleIndexed, 9 for ByPdo, and 6, 7 or 8 for ByIndex.
    std::uint8_t slots;
    // Holds 0 in every other mode, which there means "not used" and not "no index allowed". It
    // says nothing about room in the pool: 10093 accepts 8 indices but owns only int 960, and
    // 10094 follows at 961. Working out the end of the row from accept would give 968, the slot of
    // 10115. The three rows that use it are 10093 and 10094 with 8 and 10585 with 2.
    std::uint8_t accept; // SingleIndexed: number of accepted indices
    // A sum of the k... bits above, tested one by one with &, never compared as a whole, because
    // rows combine them: 10549 holds 1 + 4 = 5, 100004 holds 1 + 8 = 9 and 20597 holds 1 + 16 =
    // 17. The | of two uint8_t values gives an int, which is why the combined rows cast the result
    // back. The five bits in use add up to 31, so three more fit before the field has to be
    // widened. 0 means a plain value without special treatment.
    std::uint8_t flags;
    // Serves both as the limit for a store and as the step from one text slot to the next, so
    // changing it for an indexed text moves all slots after the first. Since the terminator is
    // counted, 302 with 6 holds 5 characters and 10544 with 65 holds its 64. The field is 16 bits
    // wide because 10082, 10087 and 10643 need 256, which a byte cannot hold. It is 0 for Int,
    // Double and None rows. 10541 and 10644 share one buffer and must therefore keep the same
    // length, 30.
    std::uint16_t textLen; // text buffer length per slot, terminator included
    // The unit depends on the row: ints for Int, doubles for Double and for kInDoublePool rows,
    // bytes for Text. Equal offsets in one pool are deliberate aliases, so a store through one
    // number changes the other: 10541 and 10644 (byte 764), 10911 and 10915 (int 1038), 20001 to
    // 20016 (int 1043) and 20101 and 20102 (int 1051). Equal offsets in different pools mean
    // nothing: int 0 and double 0 are 101 and 140. In None rows the 0 is a filler and must not be
    // taken for slot 0.
    std::uint32_t offset;  // first slot in the pool of its class
};

// Counts 32-bit int slots. It has to be at least offset + slots of every Int row without
// kInDoublePool; the highest is 210034 at int 1347, which gives 1348. Aliased rows count once, so
// the sum of all slots fields is larger than this. A new value need not be squeezed between its
// neighbours: an 8-slot row could take offset 1348 and raise the size to 1356, leaving all
// existing offsets alone. Raising an offset without raising the size would let the row reach
// beyond the pool.
inline constexpr std::size_t kIntPoolSize = 1348;
// Counts doubles, not bytes. The highest row is 210107 at double 1832, which gives 1833. The slot
// at 1492 is needed even if only the int views 100004 to 100007 are of interest, because they live
// here and not in the int pool. When rows are moved, the check for overlaps in this pool therefore
// has to include those four Int rows besides the rows of class Double.
inline constexpr std::size_t kDoublePoolSize = 1833;
// Counts bytes, not texts, because the buffers differ in length. The last one is 900003, which
// starts at byte 2319 and takes 100 bytes, giving 2419. Lengthening a text means moving every
// buffer behind it or giving the text a new place at the end. Making 10083 one byte longer in
// place, for example, would take it from 448 to 454 and over the first byte of 10084 at 453.
inline constexpr std::size_t kTextPoolSize = 2419;

// A row does not contain its parameter number; only its position ties it to one, and the number
// behind it is just a comment. A row added, dropped or moved here without the same change to the
// parameter order behind kParamCount shifts every later parameter onto a wrong descriptor. Too
// many rows do not compile, but too few do: the rest of the array is zero-filled and those
// parameters read as having no storage. Numbers without a value therefore keep a None row. The
// offsets need not rise from row to row: 10644 points back to byte 764.
inline constexpr std::array<StorageDesc, kParamCount> kStorage = {{
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 0}, // 101
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1}, // 102
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 2}, // 103
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 3}, // 110
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 4}, // 111
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 5}, // 112
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 6}, // 113
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 7}, // 114
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 8}, // 115
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 9}, // 116
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 10}, // 117
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 11}, // 120
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 12}, // 121
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 13}, // 122
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 14}, // 123
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 15}, // 124
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 16}, // 125
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 17}, // 126
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 18}, // 127
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 19}, // 128
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 20}, // 129
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 21}, // 130
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 0}, // 140
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1}, // 141
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 2}, // 142
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 22}, // 182
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 23}, // 183
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 3}, // 185
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 4}, // 186
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 5}, // 187
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 6}, // 188
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 7}, // 189
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 24}, // 190
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 25}, // 201
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 33}, // 202
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 41}, // 203
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 49}, // 204
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 57}, // 205
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 8}, // 206
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 65}, // 207
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 73}, // 208
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 81}, // 209
    {0, StoreClass::Text, Select::ByIndex, 8, 0, 0, 10, 0}, // 301
    {0, StoreClass::Text, Select::ByIndex, 8, 0, 0, 6, 80}, // 302
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 89}, // 401
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 97}, // 402
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 105}, // 403
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 113}, // 404
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 121}, // 501
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 129}, // 502
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 137}, // 503
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 145}, // 504
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 153}, // 505
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 16}, // 506
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 24}, // 507
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 32}, // 508
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 40}, // 509
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 161}, // 510
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 48}, // 511
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 56}, // 512
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 64}, // 513
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 72}, // 514
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 80}, // 515
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 169}, // 516
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 177}, // 517
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 185}, // 601
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 193}, // 602
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 201}, // 603
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 209}, // 604
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 88}, // 605
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 96}, // 606
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 104}, // 607
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 112}, // 608
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 120}, // 609
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 128}, // 610
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 136}, // 611
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 217}, // 621
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 225}, // 622
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 233}, // 623
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 241}, // 624
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 249}, // 625
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 257}, // 626
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 265}, // 627
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 273}, // 628
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 281}, // 629
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 289}, // 630
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 297}, // 631
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 305}, // 632
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 313}, // 633
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 321}, // 640
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 329}, // 641
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 337}, // 701
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 345}, // 702
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 144}, // 703
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 152}, // 704
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 160}, // 705
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 168}, // 706
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 176}, // 707
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 184}, // 708
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 192}, // 709
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 200}, // 710
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 208}, // 711
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 216}, // 712
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 353}, // 801
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 361}, // 802
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 369}, // 803
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 377}, // 804
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 385}, // 805
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 393}, // 806
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 401}, // 807
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 409}, // 901
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 417}, // 902
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 425}, // 903
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 433}, // 904
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 441}, // 905
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 224}, // 906
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 232}, // 907
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 449}, // 908
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 240}, // 909
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 248}, // 910
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 256}, // 911
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 264}, // 912
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 272}, // 913
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 280}, // 914
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 457}, // 915
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 465}, // 916
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 288}, // 917
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 296}, // 918
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 473}, // 919
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 304}, // 920
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 312}, // 921
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 320}, // 922
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 328}, // 923
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 336}, // 924
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 344}, // 925
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 352}, // 926
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 360}, // 927
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 368}, // 928
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 376}, // 929
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 384}, // 930
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 392}, // 931
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 400}, // 932
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 408}, // 933
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 416}, // 934
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 424}, // 935
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 432}, // 936
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 440}, // 937
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 481}, // 1001
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 489}, // 1002
    {1, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 497}, // 1003
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 448}, // 1085
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 505}, // 1086
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 506}, // 1087
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 514}, // 1088
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 515}, // 1089
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 516}, // 1090
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 517}, // 1091
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 518}, // 1092
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 519}, // 1101
    {1, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 527}, // 1102
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 535}, // 1103
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 543}, // 1104
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 551}, // 1105
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 559}, // 1106
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 567}, // 1107
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 575}, // 1108
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 583}, // 1109
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 591}, // 1110
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 599}, // 1111
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 607}, // 1112
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 615}, // 1113
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 623}, // 1114
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 631}, // 1115
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 639}, // 1116
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 647}, // 1201
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 655}, // 1202
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 663}, // 1203
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 671}, // 1204
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 679}, // 1205
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 449}, // 1206
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 457}, // 1207
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 465}, // 1208
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 473}, // 1209
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 481}, // 1210
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 489}, // 1211
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 497}, // 1212
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 505}, // 1213
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 687}, // 1214
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 513}, // 1215
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 521}, // 1216
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 529}, // 1217
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 537}, // 1218
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 695}, // 1219
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 545}, // 1220
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 703}, // 1221
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 711}, // 1222
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 719}, // 1223
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 727}, // 1301
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 553}, // 1302
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 561}, // 1303
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 735}, // 1304
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 569}, // 1305
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 577}, // 1306
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 585}, // 1307
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 593}, // 1308
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 601}, // 1309
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 609}, // 1310
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 617}, // 1311
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 625}, // 1312
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 743}, // 1313
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 633}, // 1314
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 641}, // 1315
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 649}, // 1316
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 657}, // 1317
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 751}, // 1318
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 665}, // 1319
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 673}, // 1320
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 681}, // 1321
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 689}, // 1322
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 697}, // 1323
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 705}, // 1324
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 759}, // 1325
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 767}, // 1401
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 713}, // 1402
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 721}, // 1403
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 775}, // 1404
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 729}, // 1405
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 737}, // 1406
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 783}, // 1407
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 745}, // 1408
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 753}, // 1409
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 791}, // 1410
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 799}, // 1411
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 807}, // 1412
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 761}, // 1413
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 769}, // 1414
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 815}, // 1415
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 823}, // 1416
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 831}, // 1417
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 777}, // 1418
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 785}, // 1419
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 793}, // 1501
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 794}, // 1502
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 795}, // 1503
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 796}, // 1504
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 797}, // 1505
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 798}, // 1506
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 799}, // 1507
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 800}, // 1508
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 801}, // 1509
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 802}, // 1520
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 803}, // 1601
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 839}, // 1602
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 811}, // 1603
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 819}, // 1604
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 827}, // 1605
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 835}, // 1606
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 843}, // 1607
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 851}, // 1608
    {3, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 859}, // 1609
    {3, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 867}, // 1610
    {3, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 875}, // 1611
    {3, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 883}, // 1612
    {3, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 891}, // 1613
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 847}, // 1614
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 899}, // 1615
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 907}, // 1616
    {12, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 915}, // 1617
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 855}, // 1701
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 863}, // 1702
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 871}, // 1703
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 879}, // 1704
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 887}, // 1705
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 923}, // 1706
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 931}, // 1707
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 895}, // 1801
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 896}, // 1802
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 897}, // 1803
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 898}, // 1804
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 899}, // 1805
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 900}, // 1806
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 901}, // 1807
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 902}, // 1808
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 903}, // 1809
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 904}, // 1810
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 905}, // 1811
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 906}, // 1812
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 907}, // 1813
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 908}, // 1814
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 909}, // 1815
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 910}, // 1820
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 939}, // 1901
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 947}, // 1902
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 955}, // 1903
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 963}, // 1904
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 971}, // 2001
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 979}, // 2002
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 987}, // 2003
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 995}, // 2004
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 911}, // 2005
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 919}, // 2006
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 927}, // 2007
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 935}, // 10001
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 936}, // 10002
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1003}, // 10003
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1004}, // 10004
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1005}, // 10005
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1006}, // 10006
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1014}, // 10007
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1022}, // 10008
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1030}, // 10009
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1038}, // 10010
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1046}, // 10011
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1054}, // 10012
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1062}, // 10013
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1070}, // 10014
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1078}, // 10015
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 937}, // 10016
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 938}, // 10017
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 939}, // 10018
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 940}, // 10019
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 948}, // 10020
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1086}, // 10021
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1094}, // 10022
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1102}, // 10023
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1110}, // 10024
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 956}, // 10025
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1118}, // 10027
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1126}, // 10028
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1134}, // 10029
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1142}, // 10031
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1150}, // 10032
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1158}, // 10033
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1166}, // 10034
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 957}, // 10035
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1174}, // 10036
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1182}, // 10037
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 958}, // 10038
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 959}, // 10039
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1190}, // 10040
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 64, 128}, // 10081
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 256, 192}, // 10082
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 5, 448}, // 10083
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 5, 453}, // 10084
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 25, 458}, // 10085
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 25, 483}, // 10086
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 256, 508}, // 10087
    {2, StoreClass::Int, Select::SingleIndexed, 1, 8, 0, 0, 960}, // 10093
    {2, StoreClass::Int, Select::SingleIndexed, 1, 8, 0, 0, 961}, // 10094
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10101
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10102
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10103
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1198}, // 10104
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1206}, // 10105
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1214}, // 10106
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 962}, // 10107
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10108
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1222}, // 10109
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 963}, // 10110
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 964}, // 10111
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 965}, // 10112
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 966}, // 10113
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 967}, // 10114
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 968}, // 10115
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 969}, // 10116
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 970}, // 10117
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 971}, // 10200
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 972}, // 10201
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 973}, // 10202
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 974}, // 10203
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 975}, // 10204
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 976}, // 10205
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 977}, // 10206
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 978}, // 10207
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 979}, // 10300
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 980}, // 10301
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 981}, // 10302
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 982}, // 10303
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 983}, // 10304
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 984}, // 10305
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 985}, // 10306
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 986}, // 10307
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10350
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10351
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10352
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10353
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10354
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10355
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 10356
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 987}, // 10501
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 995}, // 10502
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1003}, // 10503
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1011}, // 10504
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1230}, // 10505
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1238}, // 10506
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1246}, // 10507
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1254}, // 10508
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1262}, // 10509
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1270}, // 10510
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1278}, // 10511
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1286}, // 10512
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 30, 764}, // 10541
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 10, 794}, // 10542
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 6, 804}, // 10543
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 65, 810}, // 10544
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 10, 875}, // 10545
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 16, 885}, // 10546
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 40, 901}, // 10547
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 14, 941}, // 10548
    {2, StoreClass::Int, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kLow16), 0, 1019}, // 10549
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 28, 955}, // 10561
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 11, 983}, // 10562
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 9, 994}, // 10563
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1020}, // 10581
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1021}, // 10582
    {16, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1022}, // 10583
    {4, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1023}, // 10584
    {2, StoreClass::Int, Select::SingleIndexed, 1, 2, 0, 0, 1024}, // 10585
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1025}, // 10586
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 11, 1003}, // 10641
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 9, 1014}, // 10642
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 256, 1023}, // 10643
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 30, 764}, // 10644
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 31, 1279}, // 10645
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 31, 1310}, // 10646
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 31, 1341}, // 10647
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 31, 1372}, // 10648
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1026}, // 10800
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1294}, // 10801
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1295}, // 10802
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1296}, // 10803
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1297}, // 10804
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1298}, // 10805
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1299}, // 10810
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1300}, // 10811
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1301}, // 10812
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1302}, // 10813
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1303}, // 10814
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1304}, // 10815
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1305}, // 10816
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1306}, // 10817
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1307}, // 10818
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1308}, // 10819
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1027}, // 10850
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1028}, // 10851
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1029}, // 10852
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1030}, // 10853
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1031}, // 10854
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1032}, // 10855
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1033}, // 10856
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1034}, // 10857
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1309}, // 10860
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1310}, // 10861
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1311}, // 10862
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1312}, // 10863
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1313}, // 10864
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1314}, // 10865
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1315}, // 10866
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1316}, // 10867
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1317}, // 10870
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1318}, // 10871
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1319}, // 10872
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1320}, // 10873
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1321}, // 10874
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1322}, // 10875
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1323}, // 10876
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1324}, // 10877
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1325}, // 10878
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1326}, // 10879
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1327}, // 10880
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1328}, // 10881
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1329}, // 10882
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1330}, // 10883
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1331}, // 10884
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1332}, // 10885
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1333}, // 10886
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1334}, // 10887
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1035}, // 10888
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1036}, // 10889
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1037}, // 10890
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1335}, // 10901
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1343}, // 10902
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1351}, // 10903
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1359}, // 10904
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1367}, // 10905
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1038}, // 10911
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1368}, // 10912
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1369}, // 10913
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1039}, // 10914
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1038}, // 10915
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1370}, // 11521
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1371}, // 11522
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1372}, // 11523
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1373}, // 11524
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1374}, // 11525
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1375}, // 11526
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1376}, // 11527
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1377}, // 11528
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1385}, // 11529
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1386}, // 11530
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1387}, // 11531
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1388}, // 11532
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1389}, // 11533
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1390}, // 11534
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1391}, // 11535
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1399}, // 11536
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1400}, // 11537
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1401}, // 11538
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1402}, // 11539
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1403}, // 11540
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1404}, // 11541
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1405}, // 11542
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1040}, // 11543
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1041}, // 11544
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1042}, // 11545
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1406}, // 11546
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1407}, // 11547
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1415}, // 11549
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1416}, // 11550
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1417}, // 11551
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1425}, // 11552
    {5, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1433}, // 11553
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1434}, // 11554
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1435}, // 11555
    {3, StoreClass::Double, Select::Single, 1, 0, kInitOne, 0, 1436}, // 11556
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20001
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20002
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20003
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20004
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20005
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20006
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20007
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20008
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20009
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20010
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20011
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20012
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20013
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20014
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20015
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1043}, // 20016
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1051}, // 20101
    {2, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1051}, // 20102
    {2, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1059}, // 20586
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 50, 1403}, // 20587
    {2, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1060}, // 20588
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 50, 1453}, // 20589
    {2, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1061}, // 20590
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 50, 1503}, // 20591
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 100, 1553}, // 20592
    {2, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1062}, // 20593
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 50, 1653}, // 20594
    {2, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1063}, // 20595
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 50, 1703}, // 20596
    {0, StoreClass::Text, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kLenUnlisted), 100, 1753}, // 20597
    {0, StoreClass::Text, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kLenUnlisted), 100, 1853}, // 20598
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1064}, // 30001
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1065}, // 30002
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1074}, // 30003
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1083}, // 30004
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1092}, // 30005
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1101}, // 30006
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1110}, // 30007
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1119}, // 30008
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1128}, // 30009
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1137}, // 30010
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1146}, // 30011
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1155}, // 30012
    {12, StoreClass::Double, Select::ByPdo, 9, 0, 0, 0, 1437}, // 30013
    {12, StoreClass::Double, Select::ByPdo, 9, 0, 0, 0, 1446}, // 30014
    {2, StoreClass::Int, Select::ByPdo, 9, 0, 0, 0, 1164}, // 30015
    {12, StoreClass::Double, Select::ByPdo, 9, 0, 0, 0, 1455}, // 30016
    {12, StoreClass::Double, Select::ByPdo, 9, 0, 0, 0, 1464}, // 30017
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1173}, // 30018
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1473}, // 30019
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1474}, // 30020
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1174}, // 30021
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1475}, // 30022
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1175}, // 30023
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1176}, // 30024
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1177}, // 31001
    {2, StoreClass::Int, Select::ByTelegram, 8, 0, 0, 0, 1178}, // 31002
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1186}, // 31003
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1187}, // 32001
    {12, StoreClass::Double, Select::ByJ1939, 8, 0, 0, 0, 1476}, // 32002
    {12, StoreClass::Double, Select::ByJ1939, 8, 0, 0, 0, 1484}, // 32003
    {15, StoreClass::Int, Select::ByJ1939, 8, 0, 0, 0, 1188}, // 32004
    {15, StoreClass::Int, Select::ByJ1939, 8, 0, 0, 0, 1196}, // 32005
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1204}, // 32006
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1205}, // 33001
    {15, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1206}, // 33002
    {15, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1207}, // 33003
    {15, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1208}, // 33004
    {0, StoreClass::Text, Select::ByHart, 1, 0, 0, 9, 1953}, // 33005
    {0, StoreClass::Text, Select::ByHart, 1, 0, 0, 17, 1962}, // 33006
    {2, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1209}, // 33007
    {2, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1210}, // 33008
    {2, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1211}, // 33009
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1212}, // 33010
    {15, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1213}, // 33011
    {15, StoreClass::Int, Select::ByHart, 1, 0, 0, 0, 1214}, // 33012
    {0, StoreClass::Text, Select::ByHart, 1, 0, 0, 33, 1979}, // 33013
    {0, StoreClass::Text, Select::Single, 1, 0, 0, 7, 2012}, // 100001
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1215}, // 100003
    {10, StoreClass::Int, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kInDoublePool), 0, 1492}, // 100004
    {10, StoreClass::Int, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kInDoublePool), 0, 1492}, // 100005
    {10, StoreClass::Int, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kInDoublePool), 0, 1492}, // 100006
    {10, StoreClass::Int, Select::Single, 1, 0, static_cast<std::uint8_t>(kQvlv2Only | kInDoublePool), 0, 1492}, // 100007
    {1, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1216}, // 100101
    {1, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1217}, // 100102
    {0, StoreClass::Text, Select::Single, 1, 0, kQvlv2Only, 100, 2019}, // 100103
    {15, StoreClass::Int, Select::Single, 1, 0, kQvlv2Only, 0, 1218}, // 100104
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1219}, // 100105
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1220}, // 100106
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1221}, // 101201
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1229}, // 101202
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1237}, // 101203
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1245}, // 101204
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1493}, // 101205
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1501}, // 101206
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1509}, // 101207
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1517}, // 101208
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1525}, // 101209
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1533}, // 101210
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1541}, // 101211
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1549}, // 101212
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1253}, // 101213
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1557}, // 101214
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1565}, // 101215
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1573}, // 101216
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1261}, // 101217
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1581}, // 101218
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1269}, // 101219
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1277}, // 101220
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1589}, // 101901
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1597}, // 101902
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1605}, // 101903
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1613}, // 101904
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1621}, // 101905
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1629}, // 101906
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1637}, // 101907
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1645}, // 101908
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1653}, // 101909
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1661}, // 101910
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1669}, // 101911
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1677}, // 101912
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1685}, // 101913
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1693}, // 101914
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1701}, // 101915
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1709}, // 101916
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1285}, // 101917
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1717}, // 101918
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1293}, // 101919
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1725}, // 101920
    {13, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1733}, // 101921
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1301}, // 111201
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1309}, // 111202
    {16, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1317}, // 111203
    {4, StoreClass::Int, Select::ByIndex, 8, 0, 0, 0, 1325}, // 111204
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1741}, // 111205
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1749}, // 111206
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1757}, // 111207
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1765}, // 111208
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1773}, // 111209
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1781}, // 111210
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1789}, // 111211
    {5, StoreClass::Double, Select::ByIndex, 8, 0, 0, 0, 1797}, // 111212
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1333}, // 200101
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1334}, // 200102
    {15, StoreClass::Int, Select::ByIndex, 6, 0, 0, 0, 1335}, // 200103
    {12, StoreClass::Double, Select::ByIndex, 6, 0, 0, 0, 1805}, // 200104
    {3, StoreClass::Double, Select::ByIndex, 7, 0, 0, 0, 1811}, // 200105
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1818}, // 200106
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1341}, // 200107
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1819}, // 200108
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1342}, // 200109
    {0, StoreClass::Text, Select::Single, 1, 0, kLenUnlisted, 100, 2119}, // 200110
    {0, StoreClass::Text, Select::Single, 1, 0, kLenUnlisted, 100, 2219}, // 200111
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 200112
    {2, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1343}, // 210025
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1820}, // 210026
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1821}, // 210027
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1822}, // 210028
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1823}, // 210029
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1344}, // 210030
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1345}, // 210031
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1346}, // 210032
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1824}, // 210033
    {15, StoreClass::Int, Select::Single, 1, 0, 0, 0, 1347}, // 210034
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1825}, // 210100
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1826}, // 210101
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1827}, // 210102
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1828}, // 210103
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1829}, // 210104
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1830}, // 210105
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1831}, // 210106
    {12, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1832}, // 210107
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 900000
    {3, StoreClass::Double, Select::Single, 1, 0, 0, 0, 1492}, // 900001
    {0, StoreClass::None, Select::Single, 0, 0, 0, 0, 0}, // 900002
    {0, StoreClass::Text, Select::Single, 1, 0, kLenUnlisted, 100, 2319}, // 900003
}};

// The order is meaningful and not numerical, so look a number up by a linear scan, not a binary
// search. A number can stand twice, as 10104 does at 364 and 382, so a position identifies an
// entry but a number does not identify one position. The trailing ranges count from 1: position
// 364 is index 363. The length 647 equals kMasterParamCount in value_store.h, and both have to
// change together. Where two entries share a slot, as 10911 (508) and 10915 (512) do, storing in
// list order leaves the value of the later one.
inline constexpr std::array<std::int32_t, 647> kMasterList = {{
    10641, 10642, 10643, 10644, 10645, 10646, 10647, 10648, 10541, 10542, // 1-10
    10543, 10544, 10545, 10546, 10547, 10548, 10549, 401, 402, 301, // 11-20
    302, 403, 404, 110, 111, 112, 113, 114, 115, 116, // 21-30
    117, 120, 121, 122, 123, 124, 125, 126, 127, 128, // 31-40
    129, 10110, 10111, 10112, 10113, 10114, 10115, 10116, 10117, 130, // 41-50
    501, 502, 503, 504, 505, 506, 507, 508, 509, 512, // 51-60
    513, 510, 511, 514, 515, 516, 517, 10501, 10502, 10503, // 61-70
    10504, 10505, 10506, 10507, 10508, 10509, 10510, 10511, 10512, 601, // 71-80
    602, 603, 604, 605, 606, 607, 608, 609, 610, 611, // 81-90
    621, 622, 623, 624, 625, 626, 627, 631, 628, 632, // 91-100
    629, 633, 630, 640, 641, 701, 702, 703, 704, 705, // 101-110
    706, 707, 708, 709, 710, 711, 712, 801, 802, 803, // 111-120
    804, 805, 806, 807, 1001, 1002, 1003, 1101, 1102, 1103, // 121-130
    1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113, // 131-140
    1114, 1115, 1116, 901, 902, 903, 904, 905, 906, 907, // 141-150
    917, 918, 908, 909, 910, 911, 912, 913, 914, 915, // 151-160
    916, 919, 920, 921, 922, 923, 924, 925, 926, 927, // 161-170
    928, 929, 930, 931, 932, 933, 934, 935, 936, 937, // 171-180
    1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, // 181-190
    1211, 1212, 1213, 1214, 1215, 1217, 1218, 1219, 1220, 1221, // 191-200
    1223, 101201, 101202, 101203, 101204, 101205, 101206, 101207, 101208, 101209, // 201-210
    101210, 101211, 101212, 101213, 101214, 101215, 101216, 101217, 101218, 101219, // 211-220
    101220, 111201, 111202, 111203, 111204, 111205, 111206, 111207, 111208, 111209, // 221-230
    111210, 111211, 111212, 1301, 1302, 1303, 1304, 1325, 1222, 1216, // 231-240
    1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, // 241-250
    1315, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, // 251-260
    900001, 900002, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408, // 261-270
    1409, 1410, 1411, 1412, 1413, 1414, 1415, 1416, 1417, 1418, // 271-280
    1419, 201, 202, 203, 204, 205, 206, 207, 208, 209, // 281-290
    10561, 10562, 10563, 100003, 100105, 100106, 10081, 10082, 10083, 10084, // 291-300
    10085, 10086, 10087, 900003, 200101, 200102, 200103, 200104, 200105, 200106, // 301-310
    200107, 200108, 200109, 200110, 200110, 11521, 11522, 11523, 11524, 11525, // 311-320
    11526, 11527, 11528, 11529, 11530, 11531, 11532, 11533, 11534, 11535, // 321-330
    11536, 11537, 11538, 11539, 11540, 11541, 11542, 11543, 11544, 11545, // 331-340
    11546, 11552, 11547, 11549, 11551, 11552, 11553, 11554, 11555, 11550, // 341-350
    11556, 10905, 10001, 10002, 10003, 10004, 10005, 10006, 10034, 10007, // 351-360
    10008, 10009, 10021, 10104, 10022, 10109, 10023, 10036, 10037, 10024, // 361-370
    10010, 10011, 10012, 10013, 10014, 10015, 10105, 10106, 10032, 10033, // 371-380
    10040, 10104, 10027, 10028, 10029, 10031, 10019, 10020, 10016, 10017, // 381-390
    10107, 10018, 10025, 10035, 10038, 10039, 100001, 10581, 10582, 10583, // 391-400
    10584, 10585, 10586, 30001, 30002, 30003, 30004, 30005, 30006, 30007, // 401-410
    30008, 30009, 30010, 30011, 30012, 30013, 30014, 30015, 30016, 30017, // 411-420
    30018, 30019, 30020, 30021, 30022, 30023, 30024, 31001, 31002, 31003, // 421-430
    32001, 32005, 32004, 32002, 32003, 32006, 33001, 33002, 33003, 33004, // 431-440
    33005, 33006, 33007, 33008, 33009, 33011, 33012, 33013, 33010, 140, // 441-450
    141, 142, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, // 451-460
    1509, 1520, 1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, // 461-470
    1609, 1610, 1611, 1612, 1613, 1614, 1615, 1616, 1617, 1701, // 471-480
    1702, 1703, 1704, 1705, 1706, 1707, 1901, 1902, 1903, 1904, // 481-490
    1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, // 491-500
    1811, 1812, 1813, 1814, 1815, 1820, 900000, 10911, 10912, 10913, // 501-510
    10914, 10915, 182, 183, 1088, 1087, 1086, 185, 187, 186, // 511-520
    188, 189, 190, 1085, 1090, 1092, 1091, 1089, 2005, 2007, // 521-530
    2006, 2001, 2002, 2003, 2004, 10200, 10201, 10202, 10203, 10204, // 531-540
    10205, 10206, 10207, 10901, 10902, 10903, 10904, 10300, 10301, 10302, // 541-550
    10303, 10304, 10305, 10306, 10307, 210025, 210026, 210027, 210028, 210029, // 551-560
    210030, 210031, 210032, 210033, 210034, 210100, 210101, 210102, 210103, 210104, // 561-570
    210105, 210106, 210107, 101901, 101902, 101903, 101904, 101905, 101906, 101907, // 571-580
    101908, 101909, 101910, 101911, 101912, 101913, 101914, 101915, 101916, 101917, // 581-590
    101918, 101919, 101920, 101921, 10800, 10801, 10802, 10803, 10804, 10805, // 591-600
    10810, 10811, 10812, 10813, 10814, 10815, 10816, 10817, 10818, 10819, // 601-610
    10850, 10851, 10852, 10853, 10854, 10855, 10856, 10857, 10860, 10861, // 611-620
    10862, 10863, 10864, 10865, 10866, 10867, 10870, 10871, 10872, 10873, // 621-630
    10874, 10875, 10876, 10877, 10878, 10879, 10880, 10881, 10882, 10883, // 631-640
    10884, 10885, 10886, 10887, 10888, 10889, 10890, // 641-647
}};

} // namespace parstore_detail
