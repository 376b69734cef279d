#pragma once
// Where the credits list stands: it starts just below its frame and moves up one pixel
// per step; once it has left the frame at the top it starts from below again.

namespace kx::dialogs {

class CreditsScroll
{
public:
    static constexpr int StartTop = 220;

    explicit CreditsScroll(int listHeight) : m_listHeight(listHeight) {}

    void restart() { m_top = StartTop; }
    // Moves up one pixel; returns the new top.
    int step()
    {
        --m_top;
        if (m_top <= -m_listHeight)
            m_top = StartTop;
        return m_top;
    }
    int top() const { return m_top; }

private:
    int m_listHeight;
    int m_top = StartTop;
};

} // namespace kx::dialogs
