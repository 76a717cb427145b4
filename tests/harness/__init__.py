"""End-to-end harness shared by the X11, Wine and desktop suites.

It starts private X servers (Xvfb, Xephyr, XWayland under weston), a compositor and window
managers, drives them with xdotool, reads windows and properties, and takes screenshots.
Standard library only; the X tools run as subprocesses.
"""
