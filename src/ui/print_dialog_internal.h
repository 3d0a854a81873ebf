#pragma once
// Inside of the user-interface layer: the choice of the printer, shared by the
// text print-out and the panel print.
#include <QPrinter>

#include <memory>
#include <string>

namespace ui_detail {

// Shows the system print dialog (or takes the next scripted answer: "" the
// user cancels, a path prints into that PDF file). nullptr when cancelled.
// quer: the page is offered in landscape.
std::unique_ptr<QPrinter> druckerWaehlen(const std::string& title, bool quer = false);

}  // namespace ui_detail
