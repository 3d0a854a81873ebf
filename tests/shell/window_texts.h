#pragma once
// What a user reads in a window: texts cut by their control or by the window's
// edge, choices a list's field cuts, and buttons that lie on a text. Each finding is a line that names the
// text and where it lies, for a failure message.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace window_texts {

inline std::string wo(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

inline QRect imFenster(const QWidget* w, const QWidget* fenster) {
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// The letters of a label as they are laid out in it, in the window's pixels.
inline QRect buchstaben(const QLabel* l, const QWidget* fenster) {
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect r = QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text());
    return QRect(l->mapTo(fenster, r.topLeft()), r.size());
}

// Labels and buttons with a text that their control or the window does not
// show whole.
inline std::vector<std::string> abgeschnitteneTexte(QWidget* fenster) {
    std::vector<std::string> fehler;
    const QRect innen = fenster->rect();
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(fenster) || l->text().trimmed().isEmpty()) continue;
        const QRect r = buchstaben(l, fenster);
        const QRect feld = imFenster(l, fenster);
        if (!feld.contains(r) || !innen.contains(r))
            fehler.push_back("\"" + l->text().toStdString() + "\" needs " + wo(r) + ", shown in " + wo(feld & innen));
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenster) || b->text().trimmed().isEmpty()) continue;
        const QRect feld = imFenster(b, fenster);
        const QSize noetig = b->sizeHint();
        if (noetig.width() > b->width() || noetig.height() > b->height() || !innen.contains(feld))
            fehler.push_back("\"" + b->text().toStdString() + "\" needs " + std::to_string(noetig.width()) + "x" +
                             std::to_string(noetig.height()) + ", shown in " + wo(feld & innen));
    }
    return fehler;
}

// Lists (combo boxes) whose field does not show one of their choices whole.
inline std::vector<std::string> abgeschnitteneListen(QWidget* fenster) {
    std::vector<std::string> fehler;
    for (QComboBox* c : fenster->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(fenster)) continue;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const QRect feld = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        for (int k = 0; k < c->count(); ++k) {
            const int noetig = QFontMetrics(c->font()).horizontalAdvance(c->itemText(k));
            if (noetig > feld.width())
                fehler.push_back("\"" + c->itemText(k).toStdString() + "\" needs " + std::to_string(noetig) +
                                 " wide, shown in " + std::to_string(feld.width()) + " at " +
                                 wo(imFenster(c, fenster)));
        }
    }
    return fehler;
}

// Buttons that lie on the letters of a label of the same window.
inline std::vector<std::string> knoepfeAufTexten(QWidget* fenster) {
    std::vector<std::string> fehler;
    std::vector<std::pair<QRect, std::string>> texte;
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (l->isVisibleTo(fenster) && !l->text().trimmed().isEmpty())
            texte.emplace_back(buchstaben(l, fenster), l->text().toStdString());
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenster) || b->text().isEmpty()) continue;
        const QRect k = imFenster(b, fenster);
        for (const auto& [t, text] : texte)
            if (k.intersects(t))
                fehler.push_back("\"" + b->text().toStdString() + "\" at " + wo(k) + " on \"" + text + "\" at " + wo(t));
    }
    return fehler;
}

}  // namespace window_texts
