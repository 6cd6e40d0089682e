#pragma once

namespace content {

class Kit;

/// Adds the user service, "UserService". Add it before the services that refer to it.
void AddUserService(Kit& kit);
/// Adds the meta components of the kit's core: sound, vibration and the platform's services.
void AddCoreComponents(Kit& kit);
/// Adds "PanelNoInternet" and the sample panel "PanelTest".
void AddCorePanels(Kit& kit);

}  // namespace content
