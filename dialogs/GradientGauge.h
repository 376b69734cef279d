#pragma once
// A horizontal gauge that fills from blue to navy over a fuchsia background and prints
// its percentage: used space over free space, with the dialog's squares as its legend.

#include <QWidget>

#include <cstdint>

class GradientGauge : public QWidget
{
    Q_OBJECT
public:
    explicit GradientGauge(QWidget *parent = nullptr);

    void setRange(std::int64_t position, std::int64_t maximum);
    std::int64_t position() const { return m_position; }
    std::int64_t maximum() const { return m_maximum; }
    int percent() const { return percentOf(m_position, m_maximum); }

    // position as a whole percentage of maximum, in 64-bit arithmetic, within 0..100;
    // 0 for a maximum of 0.
    static int percentOf(std::int64_t position, std::int64_t maximum);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::int64_t m_position = 0;
    std::int64_t m_maximum = 0;
};
