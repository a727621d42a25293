/*
 * Builds the window chrome script by calling the chrome resource with the product name and asset
 * scheme as JavaScript string literals and the bridge contract's JSON.
 */
#include "lib/chrome_script.hpp"

#include "lib/bridge_contract.hpp"
#include "lib/resources.hpp"
#include "lib/script_call.hpp"

namespace sorn {

std::string chrome_script(std::string_view product_name, std::string_view asset_scheme) {
  return call_script_resource(
      resources::chrome_js(),
      {js_string(product_name), js_string(asset_scheme), std::string(wire::kContractJson)});
}

}  // namespace sorn
