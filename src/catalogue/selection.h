#pragma once
// Index kinds of the parameters and the selection state: the current channel,
// solenoid, controller, PDO, telegram, J1939 entry, HART entry, profile and
// sequence. Each current index except the solenoid's is itself a parameter
// (101, 103, 30001, 31001, 32001, 33001, 182, 183) held in the value store.

// ParamArrayKind
enum ParamArrayKind : int {
    kArrayNone = 0,
    kArrayChannel = 1,
    kArraySolenoid = 2,
    kArrayPdo = 3,
    kArrayController = 4,
    kArrayTelegram = 5,
    kArrayJ1939 = 6,
    kArrayHart = 7,
    kArrayProfileStep = 8,
};

// The kind of index a parameter takes (0 for every number not listed).
int iGetParamArray(int paramNr);

int iGetKanalNr();
unsigned char cSetKanalNr(int channel);
int iGetReglerNr();
unsigned char cSetReglerNr(int controller);
int iGetPdoNr();
unsigned char cSetPdoNr(int pdo);
int iGetTgIndex();
unsigned char cSetTgIndex(int telegram);
int iGetJ1939Index();
unsigned char cSetJ1939Index(int entry);
int iGetHARTIndex();
unsigned char cSetHARTIndex(int entry);
int iGetProfilNr();
unsigned char cSetProfilNr(int profile);
int iGetSequenzNr();
unsigned char cSetSequenzNr(int sequence);

void vSetMagnetIndex(int solenoid);
int iGetMagnetIndex();

// The solenoid assigned to the current channel: side 1 reads 902, any other side 901.
int iGetMagnetNr(int side);
// 1 for the live values of solenoid driver 1, 2 for driver 2, 0 otherwise.
int cGetParamMagnetIdx(int paramNr);
// The first channel to which the solenoid is assigned, -1 when none.
int iGetKanalNrVonMagnetNr(int solenoid);

int iGetRPdoMapAnz();
int iGetTPdoMapAnz();

// With a fieldbus: the channel's mode parameter 203/204/207/208/209 chosen by
// `mode`; without a fieldbus: 2.
int iGetDeviceMode(int mode, int channel);
// Without a fieldbus 1, otherwise the channel's operating mode (202).
int iGetDeviceLocal(int channel);
