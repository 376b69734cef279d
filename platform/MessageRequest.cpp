/*
 * Picks the button a box falls back on.
 */
#include "MessageRequest.h"

namespace kx::platform {

DialogButton MessageRequest::effectiveDefault() const
{
    if (defaultButton != DialogButton::None && buttons.testFlag(defaultButton))
        return defaultButton;
    // Walks Ok (1) to Close (128); Cancel|Retry without default gives Cancel.
    for (unsigned bit = 1; bit <= unsigned(DialogButton::Close); bit <<= 1) {
        if (buttons.testFlag(DialogButton(bit)))
            return DialogButton(bit);
    }
    return DialogButton::None;
}

} // namespace kx::platform
