/*
 * Keeps the switch in one process-wide atomic, false until set, so setter and getter need no lock.
 */
#include "sdk/analytics/CrashReporter.h"

#include <atomic>

namespace sdk::analytics {

namespace {
std::atomic<bool> g_fatal{false};
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    g_fatal.store(fatal);
}
bool CrashReporter::ReportUncaughtExceptionsAsFatal() {
    return g_fatal.load();
}

}  // namespace sdk::analytics
