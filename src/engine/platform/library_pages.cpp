#include "engine/platform/library_pages.h"

#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "engine/platform/job.h"

namespace kelto {
namespace {

// Whether an object's code was relocated in place, written through a protection lifted for the purpose: those pages
// exist only in this process.
bool RelocatesItsCode(const dl_phdr_info& object) {
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

int GiveBack(dl_phdr_info* object, size_t, void* total) {
    // The program itself has no name; the system's page of quick calls is no file.
    if (*object->dlpi_name == '\0' || object->dlpi_addr == getauxval(AT_SYSINFO_EHDR) || RelocatesItsCode(*object))
        return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        // A writable segment holds the object's variables and what the loader relocated, its part made read-only
        // afterwards included: those pages are this process's own.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        const std::uintptr_t from = object->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t start = (from + page - 1) / page * page;
        const std::uintptr_t end = (from + segment.p_filesz) / page * page;
        if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            *static_cast<std::size_t*>(total) += end - start;
    }
    return 0;
}

class GivingBack : public Job {
    void Work() override { GiveBackLibraryPages(); }
};

}  // namespace

std::size_t GiveBackLibraryPages() {
    std::size_t bytes = 0;
    dl_iterate_phdr(GiveBack, &bytes);
    return bytes;
}

void GiveBackLibraryPagesAside() {
    std::make_shared<GivingBack>()->Start();
}

}  // namespace kelto
