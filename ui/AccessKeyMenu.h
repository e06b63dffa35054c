// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>

namespace corvella {

// A menu of the menu bar that the Alt of the access key opening it does not
// close again. An Alt press in an open menu closes it; a screen reader's
// bridge holds each key event until the reader has seen it, while the
// access key itself acts at once, so the Alt pressed for Alt+G can arrive
// after the Game menu has opened. Until the Alt held at the opening is let
// go, an Alt press is that key's late copy and is passed over. The arrow
// keys reach its disabled items too, as unavailable.
class AccessKeyMenu : public QMenu {
public:
    AccessKeyMenu(const QString& title, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool openingAltHeld_ = false;
};

} // namespace corvella
