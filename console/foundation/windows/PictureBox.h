#pragma once

#include "console/foundation/windows/Pictures.h"

#include <QAbstractButton>

#include <optional>

namespace mirabo {

/// Shows one of the console's drawings, a bitmap or nothing, fitted into its area. It keeps its place when it is empty.
class PictureBox : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(Picture drawing);
    void SetPicture(const QPixmap& bitmap);
    void Clear() { SetPicture(QPixmap()); }

    bool HasPicture() const { return m_Drawing || !m_Bitmap.isNull(); }
    std::optional<Picture> Drawing() const { return m_Drawing; }
    const QPixmap& Bitmap() const { return m_Bitmap; }

    /// A clickable box takes the focus and the pointer while it holds a picture.
    void SetClickable(bool clickable);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    std::optional<Picture> m_Drawing;
    QPixmap m_Bitmap;
    bool m_Clickable = false;
};

} // namespace mirabo
