// The updatable mode of the resource manager: the version list and the group updates.
#include "engine/appfw/ResourceComponent.h"

#include "engine/appfw/AnnounceEvent.h"
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/PathInside.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "engine/appfw/WebFetcher.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace engine::appfw {

// Working state of the updatable mode, created on first use by Updates() and driven by UpdateStep.
// A non-empty GroupName means a group update is running; Current then holds the one resource being
// downloaded and Waiting those still to come.
struct ResourceComponent::Updater {
    WebFetcher Fetcher;
    // Callbacks due on the next update.
    std::vector<std::function<void()>> Deferred;
    std::string GroupName;
    UpdateResourcesCompleteCallback Callback;
    std::deque<ResourceVersion> Waiting;
    std::optional<ResourceVersion> Current;
    // Failures of Current alone; UpdateStep sets it back to zero for each resource it takes from
    // Waiting.
    int CurrentFailures = 0;
    // Set once a resource has used up its tries. The rest of the group still downloads, and the
    // group's callback then gets false.
    bool Failed = false;
};

namespace {

// The view points into the vector, so it is valid only while the vector lives and keeps its size.
std::string_view BytesText(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Empty when the bytes are what the list says they are.
std::string CheckBytes(std::string_view bytes, std::int64_t length, int hashCode) {
    // The length goes first because it costs nothing; the hash has to walk all the bytes.
    if (static_cast<std::int64_t>(bytes.size()) != length)
        return "length " + std::to_string(bytes.size()) + " is not the expected " + std::to_string(length);
    const int hash = ResourceComponent::HashCode(bytes);
    if (hash != hashCode)
        return "hash " + std::to_string(hash) + " is not the expected " + std::to_string(hashCode);
    return {};
}

bool ReadHash(const nlohmann::ordered_json& value, int& hash) {
    // The list may give the hash as an unsigned 32-bit number while HashCode returns a signed one,
    // so the same bits are kept: 4294967295 becomes -1.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        hash = static_cast<int>(static_cast<std::uint32_t>(value.get<std::uint64_t>()));
        return true;
    }
    // Takes the signed spelling of the same hash: -1 stays -1, and so equals 4294967295 read by
    // the branch above.
    if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
        value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
        hash = static_cast<int>(value.get<std::int64_t>());
        return true;
    }
    return false;
}

} // namespace

// The zlib CRC-32 of the bytes, with its 32 bits taken as a signed int, so values from 0x80000000
// up come out negative. Empty input gives 0.
int ResourceComponent::HashCode(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // crc32 takes its length as uInt, which can be narrower than size_t, so long input goes in
        // pieces of at most 1 GiB: 2.5 GiB takes three calls, each carrying on from the crc
        // before.
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(piece));
        done += piece;
    }
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

// All or nothing: the first bad entry ends the parse with nullopt and a reason in error, which may
// be null. The caller therefore never sees a partly filled list.
std::optional<ResourceComponent::ResourceVersionList> ResourceComponent::ParseVersionList(const std::string& text,
                                                                                          std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ResourceVersionList> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail("the version list is not a JSON object");
    ResourceVersionList list;
    if (auto version = json.find("InternalResourceVersion"); version != json.end()) {
        if (!version->is_number_integer())
            return fail("'InternalResourceVersion' is not an integer");
        list.InternalResourceVersion = version->get<int>();
    }
    const auto resources = json.find("Resources");
    if (resources == json.end() || !resources->is_array())
        return fail("'Resources' is not an array");
    for (const auto& item : *resources) {
        // The count of accepted entries is also the position in the array, since no entry is ever
        // skipped.
        const std::string at = "resource " + std::to_string(list.Resources.size());
        if (!item.is_object())
            return fail(at + " is not an object");
        const auto name = item.find("Name");
        const auto group = item.find("GroupName");
        const auto length = item.find("Length");
        const auto hash = item.find("HashCode");
        ResourceVersion entry;
        if (name == item.end() || !name->is_string() || group == item.end() || !group->is_string())
            return fail(at + " has no 'Name' or 'GroupName' text");
        entry.Name = name->get<std::string>();
        entry.GroupName = group->get<std::string>();
        // IsUpToDate and SendCurrentResource dereference the result of PathInside without a test,
        // so they count on every name in a list having passed here.
        if (!PathInside("Resources", entry.Name))
            return fail(at + " names '" + entry.Name + "', which leaves the resource folder");
        // A number above the signed 64-bit range turns negative in get and is refused here too.
        if (length == item.end() || !length->is_number_integer() || length->get<std::int64_t>() < 0)
            return fail(at + " has no 'Length' of zero or more");
        entry.Length = length->get<std::int64_t>();
        if (hash == item.end() || !ReadHash(*hash, entry.HashCode))
            return fail(at + " has no 32-bit 'HashCode'");
        list.Resources.push_back(std::move(entry));
    }
    return list;
}

void ResourceComponent::SetUpdatePrefixUri(std::string uri) {
    // The addresses are built as prefix + "/" + name, so trailing slashes go: "host/res//" is kept
    // as "host/res". A prefix of slashes alone ends up empty, which UpdateVersionList treats as
    // not set.
    while (!uri.empty() && uri.back() == '/')
        uri.pop_back();
    m_UpdatePrefixUri = std::move(uri);
}

void ResourceComponent::SetUpdateTransport(std::shared_ptr<IWebRequestTransport> transport) {
    Updates().Fetcher.SetTransport(std::move(transport));
}

std::filesystem::path ResourceComponent::UpdatedResourcesPath() const {
    return AssetReader::UpdatedResourcesRoot();
}

// Creates the updater at the first call that needs one; until then UpdateStep returns at once. It
// is shared so that UpdateStep can keep it alive while callbacks run.
ResourceComponent::Updater& ResourceComponent::Updates() {
    if (!m_Updater)
        m_Updater = std::make_shared<Updater>();
    return *m_Updater;
}

void ResourceComponent::InitResources(InitResourcesCompleteCallback callback) {
    Defer([callback] {
        if (callback)
            callback();
    });
}

// Looks for the wanted list in memory first, then in the read-write folder. Updated means that
// m_VersionList now holds it; after NeedUpdate any list held before is still in place.
ResourceComponent::CheckVersionListResult ResourceComponent::CheckVersionList(int internalResourceVersion,
                                                                              std::int64_t versionListLength,
                                                                              int versionListHashCode) {
    if (m_VersionList && m_VersionList->InternalResourceVersion == internalResourceVersion &&
        m_VersionListLength == versionListLength && m_VersionListHashCode == versionListHashCode)
        return CheckVersionListResult::Updated;
    std::string bytes;
    if (!ReadWholeFile(std::filesystem::path(ReadWritePath()) / VersionListFileName, bytes))
        return CheckVersionListResult::NeedUpdate;
    std::string error = CheckBytes(bytes, versionListLength, versionListHashCode);
    std::optional<ResourceVersionList> list;
    // Parsed only when length and hash match, so error keeps the first reason found.
    if (error.empty())
        list = ParseVersionList(bytes, &error);
    if (!list) {
        Log::Write(LogLevel::Warning, "The kept version list is not the expected one: " + error + ".");
        return CheckVersionListResult::NeedUpdate;
    }
    // The bytes can match while the number written inside the list is another one; that also asks
    // for a download.
    if (list->InternalResourceVersion != internalResourceVersion)
        return CheckVersionListResult::NeedUpdate;
    // The three members change together, after the last test, because the shortcut at the top
    // compares all of them.
    m_VersionList = std::move(list);
    m_VersionListLength = versionListLength;
    m_VersionListHashCode = versionListHashCode;
    return CheckVersionListResult::Updated;
}

// Reads and hashes the whole file at each call, so the cost grows with the size of the resources.
// A file that can't be read counts as out of date.
bool ResourceComponent::IsUpToDate(const ResourceVersion& resource) const {
    std::string bytes;
    const auto path = *PathInside(UpdatedResourcesPath(), resource.Name);
    return ReadWholeFile(path, bytes) && CheckBytes(bytes, resource.Length, resource.HashCode).empty();
}

// Does all the file checks within this call, but reports through Deferred, so the callback runs
// from a later UpdateStep. Without a version list it still runs, with a count and length of zero.
void ResourceComponent::CheckResources(CheckResourcesCompleteCallback callback) {
    int updateCount = 0;
    std::int64_t updateLength = 0;
    bool saturated = false;
    if (m_VersionList) {
        for (const ResourceVersion& resource : m_VersionList->Resources) {
            if (IsUpToDate(resource))
                continue;
            ++updateCount;
            // Lengths of a downloaded list are each in range; their total saturates instead of wrapping.
            const std::int64_t room = std::numeric_limits<std::int64_t>::max() - updateLength;
            // Tested before saturated is updated below, so the message is written once however
            // many resources follow.
            if (resource.Length > room && !saturated)
                Log::Write(LogLevel::Error, "The update's total length passes the 64-bit range at " + resource.Name +
                                                "; it counts as the largest length.");
            saturated = saturated || resource.Length > room;
            // With 10 bytes of room left, a resource of 25 adds 10 and the total stops at the
            // maximum; from then on room is 0 and nothing more is added.
            updateLength += std::min(resource.Length, room);
        }
    } else {
        Log::Write(LogLevel::Error, "There is no version list to check the resources against.");
    }
    Updates().Deferred.push_back([callback, updateCount, updateLength] {
        if (callback)
            callback(0, 0, updateCount, updateLength, updateLength);
    });
}

// Downloads the list, checks it against the given length and hash, and only then puts it in place
// of the one held. Each failure ends in refuse, which logs and calls back with false and the
// reason.
void ResourceComponent::UpdateVersionList(std::int64_t versionListLength, int versionListHashCode,
                                          UpdateVersionListCallback callback) {
    Updater& updates = Updates();
    auto refuse = [callback](const std::string& why) {
        Log::Write(LogLevel::Error, "Version list refused: " + why + ".");
        if (callback)
            callback(false, why);
    };
    if (m_UpdatePrefixUri.empty()) {
        // Deferred, so that the caller isn't called back before this method has returned.
        updates.Deferred.push_back([refuse] { refuse("no update prefix uri is set"); });
        return;
    }
    WebRequestSend request;
    request.Url = m_UpdatePrefixUri + "/" + VersionListFileName;
    // The answer handler keeps a plain this, so the component has to be alive when the answer
    // arrives.
    updates.Fetcher.Send(std::move(request),
                         [this, versionListLength, versionListHashCode, refuse, callback](WebRequestResponse response) {
                             // Each later step runs only while error is empty, so the reason
                             // reported is that of the first step that failed.
                             std::string error = FailureText(response);
                             if (error.empty())
                                 error = CheckBytes(BytesText(response.Bytes), versionListLength, versionListHashCode);
                             std::optional<ResourceVersionList> list;
                             if (error.empty())
                                 list = ParseVersionList(std::string(BytesText(response.Bytes)), &error);
                             if (!list)
                                 return refuse(error);
                             m_VersionList = std::move(list);
                             m_VersionListLength = versionListLength;
                             m_VersionListHashCode = versionListHashCode;
                             std::string writeError;
                             const auto stored = std::filesystem::path(ReadWritePath()) / VersionListFileName;
                             // The list in memory is already in use, so a failed write only warns
                             // and the callback still reports success. What is lost is the copy
                             // that CheckVersionList would read in a later run.
                             if (!WriteFileAtomically(stored, BytesText(response.Bytes), &writeError))
                                 Log::Write(LogLevel::Warning, "Can not keep the version list: " + writeError);
                             if (callback)
                                 callback(true, {});
                         });
}

bool ResourceComponent::HasResourceGroup(const std::string& resourceGroupName) const {
    if (!m_VersionList)
        return false;
    for (const ResourceVersion& resource : m_VersionList->Resources) {
        if (resource.GroupName == resourceGroupName)
            return true;
    }
    return false;
}

const std::string& ResourceComponent::UpdatingResourceGroup() const {
    // Gives the returned reference something lasting to point to while there is no updater. An
    // empty name means that no group is being updated.
    static const std::string None;
    return m_Updater ? m_Updater->GroupName : None;
}

// Only fills the queue; UpdateStep sends the requests one by one. A second call while a group is
// running throws, and a group missing from the list gets its callback with false on a later step.
void ResourceComponent::UpdateResources(const std::string& resourceGroupName,
                                        UpdateResourcesCompleteCallback callback) {
    Updater& updates = Updates();
    if (!updates.GroupName.empty())
        throw InvalidOperationException("There is already a resource group being updated.");
    if (!HasResourceGroup(resourceGroupName)) {
        Log::Write(LogLevel::Error, m_VersionList
                                        ? "The version list has no resource group '" + resourceGroupName + "'."
                                        : "There is no version list to update '" + resourceGroupName + "'.");
        // GroupName is left empty here, so another update may start right after this refusal.
        updates.Deferred.push_back([callback, resourceGroupName] {
            if (callback)
                callback(resourceGroupName, false);
        });
        return;
    }
    updates.GroupName = resourceGroupName;
    updates.Callback = std::move(callback);
    updates.Failed = false;
    updates.Waiting.clear();
    for (const ResourceVersion& resource : m_VersionList->Resources) {
        if (resource.GroupName != resourceGroupName)
            continue;
        // The queue holds copies, so a new version list arriving meanwhile doesn't change it. If
        // all files are up to date the queue stays empty and UpdateStep reports success without a
        // request.
        if (!IsUpToDate(resource))
            updates.Waiting.push_back(resource);
    }
}

// One turn of the update: pump the fetcher, run the deferred callbacks, then either finish the
// group or start its next resource. Nothing here moves forward unless this is called repeatedly.
void ResourceComponent::UpdateStep() {
    if (!m_Updater)
        return;
    // The updater may go (Shutdown) inside a callback: hold it for the step.
    const std::shared_ptr<Updater> hold = m_Updater;
    Updater& updates = *hold;
    updates.Fetcher.Pump();
    std::vector<std::function<void()>> deferred;
    // Swapped out first, because a callback may add to Deferred; its addition waits for the next
    // step and can't disturb this loop.
    deferred.swap(updates.Deferred);
    for (auto& call : deferred)
        call();
    // One download at a time: Current stays set through all tries of a resource.
    if (updates.GroupName.empty() || updates.Current)
        return;
    if (updates.Waiting.empty()) {
        // The group's state is emptied before the callback runs, so the callback may itself call
        // UpdateResources for another group; with GroupName still set that would throw.
        const std::string group = std::move(updates.GroupName);
        updates.GroupName.clear();
        const UpdateResourcesCompleteCallback done = std::move(updates.Callback);
        updates.Callback = nullptr;
        if (done)
            done(group, !updates.Failed);
        return;
    }
    updates.Current = std::move(updates.Waiting.front());
    updates.Waiting.pop_front();
    updates.CurrentFailures = 0;
    SendCurrentResource();
}

// Sends one try for Current, be it the first from UpdateStep or a repeat from OnResourceAnswer.
void ResourceComponent::SendCurrentResource() {
    Updater& updates = *m_Updater;
    const ResourceVersion resource = *updates.Current;
    ResourceUpdateEventData data;
    data.Name = resource.Name;
    data.GroupName = resource.GroupName;
    data.DownloadPath = PathInside(UpdatedResourcesPath(), resource.Name)->string();
    data.DownloadUri = m_UpdatePrefixUri + "/" + resource.Name;
    data.CompressedLength = resource.Length;
    data.RetryCount = updates.CurrentFailures;
    data.TotalRetryCount = m_UpdateRetryCount;

    WebRequestSend request;
    request.Url = data.DownloadUri;
    // Both handlers hold their own copy of data, so an event describes the try it belongs to, even
    // after CurrentFailures has moved on.
    updates.Fetcher.Send(
        std::move(request), [this, data](WebRequestResponse response) { OnResourceAnswer(data, std::move(response)); },
        [this, data](std::int64_t current, std::int64_t) mutable {
            if (current <= 0)
                return;
            data.CurrentLength = current;
            AnnounceEvent(*this, ResourceUpdateChangedEventArgs::Create(data));
        });
    // Announced for every try; RetryCount is 0 at the first and 1 after one failure.
    AnnounceEvent(*this, ResourceUpdateStartEventArgs::Create(data));
}

// Ends one try: success frees Current for the next UpdateStep, while failure either sends the same
// resource again or gives it up.
void ResourceComponent::OnResourceAnswer(ResourceUpdateEventData data, WebRequestResponse response) {
    Updater& updates = *m_Updater;
    const std::string_view bytes = BytesText(response.Bytes);
    std::string error = FailureText(response);
    if (error.empty())
        error = CheckBytes(bytes, updates.Current->Length, updates.Current->HashCode);
    // Written only after length and hash match, so a wrong download never replaces the file
    // already there.
    if (error.empty() && !WriteFileAtomically(data.DownloadPath, bytes, &error))
        error = "can not write '" + data.DownloadPath + "': " + error;
    if (error.empty()) {
        updates.Current.reset();
        data.CurrentLength = static_cast<std::int64_t>(bytes.size());
        AnnounceEvent(*this, ResourceUpdateSuccessEventArgs::Create(std::move(data)));
        return;
    }

    data.RetryCount = ++updates.CurrentFailures;
    data.ErrorMessage = error;
    // The limit counts tries in all, not extra ones: with 3, failures 1 and 2 send again and the
    // third gives up. With 0 or 1 there is a single try.
    const bool again = updates.CurrentFailures < m_UpdateRetryCount;
    Log::Write(again ? LogLevel::Warning : LogLevel::Error,
               "Resource update '" + data.Name + "' from '" + data.DownloadUri + "' failed (" +
                   std::to_string(data.RetryCount) + " of " + std::to_string(data.TotalRetryCount) + "): " + error);
    if (!again) {
        updates.Current.reset();
        updates.Failed = true;
    }
    AnnounceEvent(*this, ResourceUpdateFailureEventArgs::Create(std::move(data)));
    // Handlers of the announcement may have dropped the updater, so it is looked up afresh instead
    // of through updates.
    if (again && m_Updater && m_Updater->Current)
        SendCurrentResource();
}

} // namespace engine::appfw
