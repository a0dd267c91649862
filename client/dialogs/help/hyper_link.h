#pragma once

#include <QAbstractButton>
#include <QUrl>

namespace ryx {

// An underlined text that opens an address when it is clicked.
class CHyperLink : public QAbstractButton {
    Q_OBJECT

public:
    // An address that holds an at sign and names no scheme is one for mail.
    CHyperLink(const QString& name, const QString& text, const QString& address);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor TextColour() const;
    void Follow();
    void ReportFailure(int error);

    QUrl url_;
    bool visited_ = false;
};

}  // namespace ryx
