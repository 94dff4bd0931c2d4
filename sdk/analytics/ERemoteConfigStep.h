/*
 * Names the remote-configuration steps, which also serve as keys of TestScript::faults.
 */
#pragma once

namespace sdk::analytics {

enum class ERemoteConfigStep { SetDefaults, SetSettings, Fetch, Activate };

}  // namespace sdk::analytics
