// Templates: the input is a template file read by the template reader, with the engine's component types and
// the framework's form components registered. A template that reads is instantiated into the scene and written
// back; the written text must read again and write the same text.

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/appfw/TemplateWriter.h"
#include "engine/testing/World.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/VexaUGuiGroupHelper.h"
#include "framework/ui/VexaUILocalization.h"
#include "fuzz/FuzzSupport.h"

#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::testing::World world;
    MsgDialog::RegisterComponentType();
    VexaUILocalization::RegisterComponentType();
    VexaUGuiGroupHelper::RegisterComponentType();
    VexaPlainGroupHelper::RegisterComponentType();

    using engine::appfw::TemplateReader;
    using engine::appfw::TemplateWriter;
    std::shared_ptr<engine::appfw::Template> read;
    try {
        read = TemplateReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.template");
    } catch (const engine::appfw::TemplateException&) {
        return 0;
    }
    fuzz::Check(read && read->Root(), "a template read without a tree");
    read->AssetUses();
    read->Instantiate();
    world.Step();

    const std::string written = TemplateWriter::WriteText(read->Root(), 0);
    std::shared_ptr<engine::appfw::Template> again;
    try {
        again = TemplateReader::Read(std::string_view(written), "Fuzz.template");
    } catch (const engine::appfw::TemplateException& error) {
        fuzz::Check(false, error.what());
    }
    fuzz::Check(TemplateWriter::WriteText(again->Root(), 0) == written, "a written template reads as another");
    return 0;
}
