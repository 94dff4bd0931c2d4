/*
 * Gives each test a private environment by swapping process-wide settings (data path, wall clock,
 * log echo, notification test mode, save registry) on construction and putting them back on
 * destruction. Tests build the scheduler with MakeScheduler, send it pause, resume and quit
 * through the world, and compare what it planned with the file read by FileSchedule. Since the
 * settings are global, two of these fixtures must not be alive at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/time/WallClock.h"
#include "framework/Save/SaveManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/InternalOsNotification.h"
#include "tests/engine/core/CoreFixture.h"

namespace notificationtest {

// A fresh world on stepped clocks, a data folder of its own and the local notification service in
// test mode; the console is captured.
class NotificationFixture : public coretest::CoreFixture {
protected:
    explicit NotificationFixture(sdk::NotificationTestMode mode = {}) {
        _previousDataPath = engine::Device::PersistentDataPath();
        // A writable array, because mkdtemp replaces the six X's in place and returns this same
        // buffer.
        char pattern[] = "/tmp/quillfen_notify_XXXXXX";
        dataFolder = ::mkdtemp(pattern);
        engine::Device::SetPersistentDataPath(dataFolder);
        engine::Time::SetWallClock(&wallClock);
        engine::Debug::SetEcho(false);
        // The callback captures this, so the key is kept and the destructor must remove the
        // listener before the vectors go.
        _logKey = engine::Debug::onLog.Add(
            [this](const std::string& line, bool isError) { (isError ? errors : logs).push_back(line); });
        sdk::LocalNotifications::BeginTestMode(mode);
        Oxbrace::SaveManager::ClearRegistry();
    }
    ~NotificationFixture() override {
        // The world goes first, so components are destroyed while the clock, log listener, test
        // mode and folder they may use are still in place.
        world.reset();
        Oxbrace::SaveManager::ClearRegistry();
        sdk::LocalNotifications::EndTestMode();
        engine::Debug::onLog.Remove(_logKey);
        engine::Debug::SetEcho(true);
        // wallClock is a member and dies after this body, so the global pointer to it must be
        // cleared here.
        engine::Time::SetWallClock(nullptr);
        engine::Device::SetPersistentDataPath(_previousDataPath);
        std::filesystem::remove_all(dataFolder);
    }

    // The scheduler on a managers object, started.
    Dastrel::Libs::OsNotification::InternalOsNotification& MakeScheduler(engine::GameObject& managers) {
        auto& scheduler = managers.AddComponent<Dastrel::Libs::OsNotification::InternalOsNotification>();
        Frame();
        return scheduler;
    }

    void Pause() { world->SendApplicationPause(true); }
    void Resume() { world->SendApplicationPause(false); }
    void Quit() { world->SendApplicationQuit(); }

    // The schedule as the data folder's file holds it.
    std::vector<sdk::ScheduledNotification> FileSchedule() const {
        // With no file the stream yields nothing and FromJson receives an empty text.
        std::ifstream in(sdk::LocalNotifications::ScheduleFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return sdk::LocalNotifications::FromJson(text.str());
    }

    engine::ManualWallClock wallClock{engine::DateTime{2024, 3, 14, 19, 59, 0}};  // a Thursday
    std::string dataFolder;
    std::vector<std::string> logs;
    std::vector<std::string> errors;

private:
    std::string _previousDataPath;
    engine::ListenerKey _logKey;
};

}  // namespace notificationtest
