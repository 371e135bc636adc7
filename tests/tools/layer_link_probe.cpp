// Links one folder of game/ with only what it stands on; whether it links is the whole test.
int main() { return 0; }
