/*
 * Puts the listed assets into the shared registry from the creation hook, and publishes both lists
 * as fields.
 */
#include "foundation/content/asset_packer.h"

#include "foundation/content/asset_manager.h"

namespace Ostrello {

void AssetPacker::Describe(Engine::TypeBuilder<AssetPacker>& type) {
    type.Field("paths", &AssetPacker::paths).Field("assets", &AssetPacker::assets);
}

void AssetPacker::OnCreated() { AssetManager::AddAssets(assets); }

}  // namespace Ostrello
