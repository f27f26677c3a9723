#pragma once
#include <cstddef>

namespace kelto {

/// Gives back the pages of the libraries' files that the process maps but never wrote: their code, read-only data,
/// symbol tables and relocations. Loading a library touches far more of it than is used afterwards (the loader reads
/// every relocation once, start-up code runs once), and a library used now and then, such as the rasteriser's
/// shader compiler, keeps what one use touched. The pages stay in the system's file cache, where a page used again
/// is mapped from at its first touch, as it would be after the system had taken it back for want of memory. The
/// program's own code is left alone: most of it runs every frame. Returns the bytes of the ranges given back,
/// resident or not.
std::size_t GiveBackLibraryPages();

/// The same on a thread of its own, so that no frame waits for the system to unmap them.
void GiveBackLibraryPagesAside();

}  // namespace kelto
