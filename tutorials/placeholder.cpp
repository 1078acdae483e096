// tutorials
