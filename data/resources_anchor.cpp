// Gives the resource library a translation unit even before any picture is there.
namespace tr_resources_anchor {
int present = 1;
} // namespace tr_resources_anchor
