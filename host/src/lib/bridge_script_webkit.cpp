// The host bridge over WebKit's script message handlers (WebKitGTK). Another platform supplies
// its own bridge_script() over its own channel, in a file of its own.

#include "lib/bridge_contract.hpp"
#include "lib/chrome_script.hpp"
#include "lib/resources.hpp"
#include "lib/script_call.hpp"

namespace sorn {

std::string bridge_script(std::string_view asset_scheme) {
  return call_script_resource(resources::bridge_webkit_js(),
                              {js_string(asset_scheme), std::string(wire::kContractJson)});
}

}  // namespace sorn
