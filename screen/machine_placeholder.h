#pragma once

// The client area of the main window until the machine screen takes its place: the green cloth of
// the cabinet and the machine's message line. It answers the same redraw requests the machine
// screen does, so the frame can hand them on unchanged.

#include <QWidget>
#include <string>
#include <string_view>

namespace quintor {

class MachinePlaceholder final : public QWidget {
    Q_OBJECT
  public:
    explicit MachinePlaceholder(QWidget* parent = nullptr);

    void ShowMessage(std::string_view text);
    void LayoutChanged(bool fullRepaint);
    void Repaint();
    void RedrawMeters();
    void RedrawCoinSign();

    const std::string& MessageText() const { return message_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string message_ = "PRESS DEAL";
};

}  // namespace quintor
