// pedigree
