#pragma once
// Communication error texts, the switches that silence error handling while the
// connection test probes for a module, the error routine run after a failed
// transfer, and the abort that leaves on-line operation in an orderly way.

#include <functional>
#include <string>

// Error-detail switch (initially on). While it is off, second-generation
// telegrams are sent once and errors come back without the error window.
void vSetErrorDetailOffOn(int value);
unsigned char ucGetErrorDetailOffOn();
// Error-handling switch (initially on); the connection test turns it off while
// it probes.
void vSetFehlerHandling(int value);
unsigned char ucGetFehlerHandling();

// Sets the error-detail switch for one job and puts the previous state back
// when the job ends, whichever way it ends.
class ErrorDetailScope {
public:
    explicit ErrorDetailScope(int value);
    ~ErrorDetailScope();
    ErrorDetailScope(const ErrorDetailScope&) = delete;
    ErrorDetailScope& operator=(const ErrorDetailScope&) = delete;

private:
    unsigned char alt_;
};

// Text for a value of the error word Rs232Err, in the user's language.
void vGetErrorText(std::string& text, int code);
// English text of a serial-interface error code (over USB "General USB Error").
void vErrorText(std::string& text, int code);
// The serial link's text for a code, whatever interface is chosen
// ("Unspecified Communication Error" for an unknown code).
void vSerielleFehlerText(std::string& text, int code);
// The communication error box for a kind and code (kind 5 box, empty title).
void vKommunikationFehlertext(int kind, int code);
void vKommunikationFehlermeldung(int code);
void vSchnittstellenFehlermeldung(int state);

// After a failed transfer: re-establishes the link and checks that the module
// answers again. Returns 0 when it does, else the failure.
int iFehlerRoutine(int unused, int showErrors);
// The error routine's two waits (1 s each); tests shorten them.
void vSetFehlerRoutinePause(int ms);

// Ends communication: closes the link, leaves the program off-line, clears
// the channels' status and control bytes and lets the windows show it.
void vKomAbbruch();
// Ends communication after a window's send failed. Every failed transfer has
// told the user why, except a first-generation value that the module holds
// no address for: that send fails at once with the link still open, and the
// user is told that the communication was stopped before the program goes
// off-line.
void vKomAbbruchNachSendefehler();

// Windows and transfers that keep on-line state of their own (status rows,
// live values, fieldbus texts, the individual-data and LPH windows) register
// here what the abort must reset; the handlers run in the order registered,
// after the link is closed and the module state is cleared. Returns an id for
// vRemoveKomAbbruchHandler.
int iAddKomAbbruchHandler(std::function<void()> handler);
void vRemoveKomAbbruchHandler(int id);
