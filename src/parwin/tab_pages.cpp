/*
 * Passes the dimming of a page on to the tab control, turning the number counted from 1 into a
 * zero-based index after a range check.
 */
#include "parwin/tab_pages.h"

#include "ui/ui.h"

int iSetTabPageDimmed(const sPnlArray& panel, int seite, bool dimmed)
{
    if (panel.iTabCtrl == 0 || seite < 1 || seite > panel.iAnzTabs) return UI_ERR_ARG;
    return uiTabSetPageDimmed(panel.iPanel, panel.iTabCtrl, seite - 1, dimmed);
}

bool bGetTabPageDimmed(const sPnlArray& panel, int seite)
{
    if (panel.iTabCtrl == 0 || seite < 1 || seite > panel.iAnzTabs) return false;
    return uiTabGetPageDimmed(panel.iPanel, panel.iTabCtrl, seite - 1);
}
