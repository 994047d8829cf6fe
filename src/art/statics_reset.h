// The art's caches (meshes, icons, pictures) as at process start.
#pragma once

void resetArtStatics();
