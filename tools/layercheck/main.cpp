// Linked with the whole of one layer's library and only the layers below it: it links only when nothing in the
// layer calls a layer above.
int main() { return 0; }
