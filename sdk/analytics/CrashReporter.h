#pragma once

namespace sdk::analytics {

// Crash reporting on the desktop is a switch that the game can read back; there is nothing to upload.
class CrashReporter {
public:
    // Safe from any thread.
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static bool ReportUncaughtExceptionsAsFatal();
};

}  // namespace sdk::analytics
