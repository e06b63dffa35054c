#pragma once

#include <QMessageBox>

namespace corvella {

// The modal box that announces a result: title "Corvella", the message, one
// OK button that reads "确定" in any locale and shows its text alone, no
// icon. It opens beside the window
// rather than centred over it, so the line that ended the game stays in view
// while the box is open.
class ResultBox : public QMessageBox {
public:
    ResultBox(const QString& text, QWidget* window);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace corvella
