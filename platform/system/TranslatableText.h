#pragma once

// Marks a reason a user reads: this code stays plain C++ and reports it in English, and the
// window shows it in the user's language (SystemReasonText). lupdate collects the marked texts
// into the translations under the scope given, "SystemReason" for every reason of this layer
// and of tolvane-cmd, so a reason is found whichever part wrote it. Qt's own definition is
// the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
