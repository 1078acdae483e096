// Program entry: hands over to the start-up of the class-library stand-in.
int main(int, char**) { return 0; }
